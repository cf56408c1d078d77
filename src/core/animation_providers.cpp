/*
 * Describes how a container makes two services: the frame clock from the scheduler, and calm
 * motion from that clock and the method channels. Each accessor returns the same static Provider
 * at every call; the service is made only when its lambda runs.
 */
#include "core/animation_providers.h"

#include "core/providers/providers.h"

namespace tiko {

const Provider<FrameClock>& frameClockProvider()
{
    static const Provider<FrameClock> provider{"frameClockProvider", [](ProviderContainer& c) {
                                                   return std::make_shared<FrameClock>(c.read(schedulerProvider()));
                                               }};
    return provider;
}

const Provider<CalmMotion>& calmMotionProvider()
{
    static const Provider<CalmMotion> provider{"calmMotionProvider", [](ProviderContainer& c) {
                                                   // CalmMotion keeps references to both arguments, so
                                                   // the clock and the channels must outlive it.
                                                   return std::make_shared<CalmMotion>(
                                                       c.read(frameClockProvider()), c.read(methodChannelsProvider()));
                                               }};
    return provider;
}

} // namespace tiko
