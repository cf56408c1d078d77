/*
 * Builds the common error type and turns a captured exception into text.
 */
#include "models/errors.h"

namespace tiko {

// m_message is declared first, so it is filled before m_utf8 reads it.
TikoError::TikoError(QString message)
    : m_message(std::move(message)), m_utf8(m_message.toStdString())
{
}

QString errorText(const std::exception_ptr& error)
{
    // Rethrowing a null pointer is undefined, so it gives an empty text.
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const TikoError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

} // namespace tiko
