#pragma once

#include "report/morefilters.h"

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace quillet {

// The filters beyond the filter panel's, for the active report: tags, payees,
// a range of amounts and transfers within the report's accounts. It stays open
// beside the window, and every change applies at once.
class MoreFiltersDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MoreFiltersDialog(QWidget* parent = nullptr);

    // The tags and payees the report's rows hold, and the filters in force.
    void setChoices(const std::vector<std::string>& tags, const std::vector<std::string>& payees,
                    const MoreFilters& current);
    // What is ticked and typed; an amount that does not read is left out.
    MoreFilters filters() const;

signals:
    void filtersChanged();

private:
    void amountEdited(QLineEdit& edit);

    QLineEdit* m_tagSearch = nullptr;
    QListWidget* m_tags = nullptr;
    QLineEdit* m_payeeSearch = nullptr;
    QListWidget* m_payees = nullptr;
    QLineEdit* m_minAmount = nullptr;
    QLineEdit* m_maxAmount = nullptr;
    QCheckBox* m_noInnerTransfers = nullptr;
    // Set while the program fills the controls, whose signals then change nothing.
    bool m_filling = false;
};

} // namespace quillet
