#pragma once

#include "core/number_format.h"
#include "features/progress/progress_charts.h"
#include "models/profile.h"
#include "models/progress_figures.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace tiko {

class ChartView;
class ElidedLabel;
class PairSelector;
class PrimaryButton;
class ProviderContainer;
class RoundIconButton;

// A child's progress in the parents' area, in the parent's language: the
// minutes or stars of the last weeks, the share right at the first try, the
// time of today and of this week, the lessons that need practice (each can
// be started for the child), and "Save report", which writes the same
// figures as a one-page PDF and shows it with the system's viewer.
class ProgressScreen final : public QWidget {
    Q_OBJECT
public:
    ProgressScreen(ProviderContainer& container, QString childId, QWidget* parent = nullptr);

    const ProgressFigures& figures() const { return m_figures; }
    QString title() const;
    PairSelector* measureChoice() const { return m_measure; }
    WeekMeasure measure() const;
    QList<PrimaryButton*> practiceButtons() const;
    PrimaryButton* saveButton() const { return m_save; }
    RoundIconButton* backButton() const { return m_back; }
    QString statusText() const;
    QString todayText() const;
    QString weekText() const;

    // Writes the report into the reports folder and shows it; the file's
    // path, or none when it could not be written.
    std::optional<QString> saveReport();
    // Selects the child and starts the lesson, with the child's screens
    // below it.
    void startLesson(Subject subject, const QString& lessonId);

private:
    void buildBody(QVBoxLayout* column);
    QWidget* buildSummary();
    QWidget* buildWeekChart();
    QWidget* buildAccuracyChart();
    QWidget* buildPractice();
    void watchContent();
    void refresh();
    void retranslate();
    void rebuildPractice();
    std::optional<Profile> child() const;
    NumFmt fmt() const;
    ChartStyle style() const;

    ProviderContainer& m_container;
    QString m_childId;
    ProgressFigures m_figures;
    RoundIconButton* m_back = nullptr;
    ElidedLabel* m_title = nullptr;
    PrimaryButton* m_save = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_todayCaption = nullptr;
    QLabel* m_todayValue = nullptr;
    QLabel* m_weekCaption = nullptr;
    QLabel* m_weekValue = nullptr;
    QLabel* m_weekChartTitle = nullptr;
    PairSelector* m_measure = nullptr;
    ChartView* m_legend = nullptr;
    ChartView* m_bars = nullptr;
    QLabel* m_noPlay = nullptr;
    QLabel* m_accuracyTitle = nullptr;
    ChartView* m_accuracyLegend = nullptr;
    ChartView* m_lines = nullptr;
    QLabel* m_practiceTitle = nullptr;
    QLabel* m_nothingToPractise = nullptr;
    QVBoxLayout* m_practiceRows = nullptr;
    QList<QPointer<QWidget>> m_rowWidgets;
    QList<QPointer<PrimaryButton>> m_practiceButtons;
};

} // namespace tiko
