/*
 * Lets the user narrow a report by tags, payees, smallest and largest amount, and by leaving out
 * transfers between its own accounts. The widgets themselves hold the choices: setChoices fills
 * them from outside, and filters() reads them back whenever asked. A change by the user emits
 * filtersChanged, which carries no data, so a listener calls filters() for the new state. While
 * setChoices fills the widgets, m_filling holds that signal back, because ticking by code looks
 * the same to Qt as ticking by hand.
 */
#include "app/morefiltersdialog.h"

#include "text/plainamount.h"
#include "text/utf8.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quillet {

namespace {

QLineEdit* namedEdit(QWidget* parent, const char* name, const QString& placeholder)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setPlaceholderText(placeholder);
    edit->setClearButtonEnabled(true);
    return edit;
}

QListWidget* namedList(QWidget* parent, const char* name, const QString& accessibleName)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(accessibleName);
    return list;
}

// Rebuilds the list with a tick box for each name. A ticked name that is not among the names is
// dropped, since no row stands for it.
void FillList(QListWidget& list, const std::vector<std::string>& names, const std::vector<std::string>& ticked)
{
    list.clear();
    for (const std::string& name : names) {
        // Giving the list as parent adds the item and hands over its ownership. The flags and tick
        // set next therefore each fire itemChanged, which m_filling keeps quiet.
        auto* item = new QListWidgetItem(ToQString(name), &list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        const bool on = std::find(ticked.begin(), ticked.end(), name) != ticked.end();
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<std::string> ListedNames(const QListWidget& list)
{
    std::vector<std::string> names;
    for (int row = 0; row < list.count(); ++row)
        names.push_back(list.item(row)->text().toStdString());
    return names;
}

// Rows hidden by the search count too, so looking for another tag does not lose the ticks already
// made.
std::vector<std::string> Ticked(const QListWidget& list)
{
    std::vector<std::string> names;
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->checkState() == Qt::Checked)
            names.push_back(list.item(row)->text().toStdString());
    return names;
}

// Shows only the entries whose name holds the typed text, letter case aside.
void ShowMatching(QListWidget& list, const QString& typed)
{
    // An empty search text is contained in every name, so clearing the field shows all rows again.
    for (int row = 0; row < list.count(); ++row)
        list.item(row)->setHidden(!list.item(row)->text().contains(typed, Qt::CaseInsensitive));
}

// Gives no amount for text that cannot be read. Whether a blank field is acceptable is for the
// caller to tell, as amountEdited does.
std::optional<Money> AmountOf(const QLineEdit& edit)
{
    return ParsePlainAmount(edit.text().trimmed().toStdString());
}

} // namespace

MoreFiltersDialog::MoreFiltersDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgMoreFilters"));
    setWindowTitle(QStringLiteral("More filters"));

    m_tagSearch = namedEdit(this, "edtTagSearch", QStringLiteral("Find a tag"));
    m_tags = namedList(this, "lstTags", QStringLiteral("Tags"));
    m_payeeSearch = namedEdit(this, "edtPayeeSearch", QStringLiteral("Find a payee"));
    m_payees = namedList(this, "lstPayees", QStringLiteral("Payees"));
    m_minAmount = namedEdit(this, "edtMinAmount", QStringLiteral("such as 100 or 12.50"));
    m_maxAmount = namedEdit(this, "edtMaxAmount", QStringLiteral("such as 100 or 12.50"));
    m_noInnerTransfers = new QCheckBox(QStringLiteral("Leave out &transfers between the report's accounts"), this);
    m_noInnerTransfers->setObjectName(QStringLiteral("chkNoInnerTransfers"));

    auto* amounts = new QFormLayout;
    amounts->addRow(QStringLiteral("Amount at &least:"), m_minAmount);
    amounts->addRow(QStringLiteral("Amount at &most:"), m_maxAmount);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A button with the reset role leaves the dialog open; only Close leads to rejected and so to
    // close().
    QPushButton* clear = buttons->addButton(QStringLiteral("C&lear"), QDialogButtonBox::ResetRole);
    clear->setObjectName(QStringLiteral("btnClearMoreFilters"));

    auto* tagsLabel = new QLabel(QStringLiteral("T&ags (rows holding any ticked tag):"), this);
    tagsLabel->setBuddy(m_tagSearch);
    auto* payeesLabel = new QLabel(QStringLiteral("&Payees:"), this);
    payeesLabel->setBuddy(m_payeeSearch);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : std::initializer_list<QWidget*>{tagsLabel, m_tagSearch, m_tags, payeesLabel, m_payeeSearch,
                                                           m_payees})
        layout->addWidget(widget);
    layout->addLayout(amounts);
    layout->addWidget(m_noInnerTransfers);
    layout->addWidget(buttons);

    // One handler without parameters serves signals that carry different arguments.
    const auto changed = [this] {
        if (!m_filling)
            emit filtersChanged();
    };
    connect(m_tags, &QListWidget::itemChanged, this, changed);
    connect(m_payees, &QListWidget::itemChanged, this, changed);
    connect(m_noInnerTransfers, &QCheckBox::toggled, this, changed);
    // textEdited fires for the user's typing but not for setText, so the amounts put in by
    // setChoices are not treated as edits.
    for (QLineEdit* edit : {m_minAmount, m_maxAmount})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { amountEdited(*edit); });
    connect(m_tagSearch, &QLineEdit::textChanged, this, [this](const QString& typed) { ShowMatching(*m_tags, typed); });
    connect(m_payeeSearch, &QLineEdit::textChanged, this,
            [this](const QString& typed) { ShowMatching(*m_payees, typed); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    // Refills both lists with the names they hold and an empty set of filters, which unticks
    // everything and blanks the amounts. The names are copied out before the lists are emptied.
    // setChoices is silent, so the one signal is sent here.
    connect(clear, &QPushButton::clicked, this, [this] {
        setChoices(ListedNames(*m_tags), ListedNames(*m_payees), {});
        emit filtersChanged();
    });
}

// Shows the given names and filters without emitting filtersChanged; a caller that needs the
// signal emits it itself.
void MoreFiltersDialog::setChoices(const std::vector<std::string>& tags, const std::vector<std::string>& payees,
                                   const MoreFilters& current)
{
    m_filling = true;
    FillList(*m_tags, tags, current.tags);
    FillList(*m_payees, payees, current.payees);
    // The new rows all start visible, so a search text still in the fields is applied to them
    // again.
    ShowMatching(*m_tags, m_tagSearch->text());
    ShowMatching(*m_payees, m_payeeSearch->text());
    m_tags->setEnabled(m_tags->count() > 0);
    m_tagSearch->setEnabled(m_tags->count() > 0);
    // A limit that is not set shows as a blank field, which filters() reads back as no limit.
    m_minAmount->setText(current.minAmount ? ToQString(PlainAmountText(*current.minAmount)) : QString());
    m_maxAmount->setText(current.maxAmount ? ToQString(PlainAmountText(*current.maxAmount)) : QString());
    m_noInnerTransfers->setChecked(current.noInnerTransfers);
    m_filling = false;
}

// The values stand in the order of the fields of MoreFilters. An amount that cannot be read comes
// back empty, just like a blank one.
MoreFilters MoreFiltersDialog::filters() const
{
    return {Ticked(*m_tags), Ticked(*m_payees), AmountOf(*m_minAmount), AmountOf(*m_maxAmount),
            m_noInnerTransfers->isChecked()};
}

// A field that is blank or holds only spaces counts as readable and means no limit.
void MoreFiltersDialog::amountEdited(QLineEdit& edit)
{
    const bool reads = edit.text().trimmed().isEmpty() || AmountOf(edit);
    // An amount that does not read says so and filters nothing until it does.
    edit.setToolTip(reads ? QString() : QStringLiteral("Write the amount as a plain number, such as 100 or 12.50."));
    edit.setStyleSheet(reads ? QString() : QStringLiteral("QLineEdit { border: 2px solid palette(highlight); }"));
    // While the text cannot be read no signal goes out, so a half-typed amount does not make
    // listeners filter again.
    if (reads && !m_filling)
        emit filtersChanged();
}

} // namespace quillet
