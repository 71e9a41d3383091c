/*
 * Answers screen readers for tab bars in place of the toolkit's own interface. The installed
 * factory makes a NamedTabBar for a bar; that makes a TabOfBar the first time a tab is asked for,
 * registers it and keeps its id by index. A TabOfBar holds just the bar and an index and reads
 * text, state and place from the bar at the time of the call, so a changed caption needs no update
 * here. The NamedTabBar deletes its registered tabs when it goes.
 */
#include "app/accessibletabbars.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeySequence>
#include <QPointer>
#include <QTabBar>

namespace quillet {
namespace {

// "&Summary" is read "Summary", and "&&" one "&".
QString WithoutAccessKey(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        // Skips the mark and copies whatever follows it, so the second "&" of a pair is kept. A
        // lone "&" at the very end has nothing after it and stays.
        if (text[at] == u'&' && at + 1 < text.size())
            ++at;
        plain += text[at];
    }
    return plain;
}

// One tab of a tab bar: it has no object of its own, only its place in the bar.
class TabOfBar : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TabOfBar(QTabBar* bar, int index) : m_bar(bar), m_index(index) {}

    void* interface_cast(QAccessible::InterfaceType kind) override
    {
        return kind == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // A screen reader may hold this interface after its tab is gone: the pointer turns null with
    // the bar, and with 3 tabs cut to 2, index 2 is no longer valid. The other calls that read the
    // bar's tabs check this first.
    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_bar.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // Starts from the bar's state so that a hidden or disabled bar makes its tabs so too; the
        // tab's own flags can only add to that. Focus is set afresh, as the current tab alone has
        // it.
        state = parent()->state();
        state.selectable = true;
        state.selected = m_index == m_bar->currentIndex();
        state.focused = state.selected && m_bar->hasFocus();
        state.invisible = state.invisible || !m_bar->isTabVisible(m_index);
        state.disabled = state.disabled || !m_bar->isTabEnabled(m_index);
        return state;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect tab = m_bar->tabRect(m_index);
        // tabRect counts from the bar's corner, while accessibility wants screen coordinates.
        return {m_bar->mapToGlobal(tab.topLeft()), tab.size()};
    }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        switch (kind) {
        case QAccessible::Name: {
            const QString name = m_bar->accessibleTabName(m_index);
            return name.isEmpty() ? WithoutAccessKey(m_bar->tabText(m_index)) : name;
        }
        case QAccessible::Accelerator:
            return QKeySequence::mnemonic(m_bar->tabText(m_index)).toString(QKeySequence::NativeText);
        case QAccessible::Description:
            return m_bar->tabToolTip(m_index);
        case QAccessible::Help:
            return m_bar->tabWhatsThis(m_index);
        default:
            return {};
        }
    }

    void setText(QAccessible::Text, const QString&) override {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (isValid() && action == pressAction())
            m_bar->setCurrentIndex(m_index);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    const QTabBar* bar() const { return m_bar.data(); }
    int index() const { return m_index; }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

// A tab bar named by its purpose; its tabs are its children, then its own buttons.
class NamedTabBar : public QAccessibleWidget
{
public:
    explicit NamedTabBar(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}

    ~NamedTabBar() override
    {
        // The tabs have no QObject whose end would remove them from Qt's registry, so they are
        // deleted here by id.
        for (const QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString text = QAccessibleWidget::text(kind);
        // An empty bar has the current index -1, and its name then stays empty.
        if (kind == QAccessible::Name && text.isEmpty() && bar()->currentIndex() >= 0)
            return tab(bar()->currentIndex())->text(kind);
        return text;
    }

    int childCount() const override { return bar()->count() + QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0)
            return nullptr;
        // Tabs come first: with 3 tabs, children 0 to 2 are tabs and child 3 is the base's child
        // 0. indexOfChild must keep to the same order.
        return index < bar()->count() ? tab(index) : QAccessibleWidget::child(index - bar()->count());
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The base looks children up by their object, which a tab lacks, so tabs are told by type.
        // A tab of another bar is no child of this one.
        if (const auto* tab = dynamic_cast<const TabOfBar*>(child))
            return tab->bar() == bar() ? tab->index() : -1;
        const int own = QAccessibleWidget::indexOfChild(child);
        return own < 0 ? -1 : bar()->count() + own;
    }

    QAccessibleInterface* focusChild() const override
    {
        // The focus sits on the bar as a widget; it is reported as being on the current tab, so
        // that moving between tabs is read out.
        if (bar()->hasFocus() && bar()->currentIndex() >= 0)
            return tab(bar()->currentIndex());
        return QAccessibleWidget::focusChild();
    }

private:
    QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }

    QAccessibleInterface* tab(int index) const
    {
        // A missing entry reads as 0, meaning not made yet. Reusing the registered one gives the
        // same interface for an index at each query.
        if (const QAccessible::Id id = m_tabs.value(index))
            return QAccessible::accessibleInterface(id);
        auto* tab = new TabOfBar(bar(), index);
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    // Keyed by position, not by tab: after tabs move, an entry speaks for the tab now in its
    // place. Mutable because const queries fill it.
    mutable QHash<int, QAccessible::Id> m_tabs;
};

QAccessibleInterface* TabBarFactory(const QString& className, QObject* object)
{
    // Qt asks with the object's own class name and then those of its base classes, so subclasses
    // of QTabBar arrive here too. Null leaves the object to other factories.
    if (className == QLatin1String("QTabBar"))
        return new NamedTabBar(static_cast<QTabBar*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleTabBars()
{
    QAccessible::installFactory(TabBarFactory);
}

} // namespace quillet
