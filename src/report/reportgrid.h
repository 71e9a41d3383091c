#pragma once

#include <QTableView>

namespace quillet {

class ReportModel;

// The report's table view: ten columns over a ReportModel, the header row
// fixed, every cell drawn by GridDrawCell, nothing selectable or editable.
class ReportGrid : public QTableView
{
    Q_OBJECT
public:
    explicit ReportGrid(QWidget* parent = nullptr);

    ReportModel& reportModel() const { return *m_model; }

private:
    ReportModel* m_model;
};

} // namespace quillet
