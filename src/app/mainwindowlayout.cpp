// The main window's controls, at the designed pixel positions.
#include "app/mainwindow.h"

#include "analysis/reportviews.h"
#include "app/anchors.h"
#include "app/blanknamedelegate.h"
#include "app/checklistbox.h"
#include "app/dateedit.h"
#include "app/guardedslot.h"
#include "app/icons.h"
#include "app/statusbar.h"
#include "app/uistyle.h"
#include "reportview/emptynotice.h"
#include "reportview/viewcolors.h"

#include "report/periods.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quillet {

namespace {

// Builds the main window's controls and keeps their look in step with the palette. buildControls
// runs the other builders in a fixed order: toolbar, left panel, report tabs, status bar. Box
// layouts place those four areas, while the controls inside the toolbar and left panel sit at
// fixed pixel positions, with EdgeAnchor objects moving or stretching the few that follow an edge.
// The tabs come after the toolbar and left panel because the tab order set there names controls
// from both. Small helper functions create each kind of control with its object name and font.
constexpr int ToolbarHeight = 56;
constexpr int LeftPanelWidth = 249;
// The designed height of the left panel; the tree and the Clear button keep
// their distances to its bottom edge.
constexpr int LeftPanelHeight = 503;
// The tree's designed bottom edge is 340 + 125 = 465, which leaves 38 pixels of the 503 for what
// lies below it.
constexpr int TreeTop = 340;
constexpr int TreeHeight = 125;
// Below these the tree would shrink to nothing and the Clear button slide over
// the lists, and the toolbar's About button over the other buttons.
constexpr int TreeMinimumHeight = 48;
// The top of the tree, its least height and the space below it: 340 + 48 + (503 - 465) = 426
// pixels.
constexpr int LeftPanelMinimumHeight = TreeTop + TreeMinimumHeight + LeftPanelHeight - (TreeTop + TreeHeight);
constexpr int ReportsMinimumWidth = 240;

// Returns the same pointer with its own type, so a control can be created, named and stored in one
// expression.
template <typename T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Only the left edge varies. A button of 48 pixels at top 4 leaves 4 pixels below it in the
// toolbar's height of 56.
QToolButton* toolbarButton(QWidget* parent, const char* name, int left, const char* caption,
                           const char* tooltip, ToolbarPicture picture)
{
    auto* button = named(new QToolButton(parent), name);
    button->setGeometry(left, 4, 48, 48);
    button->setAutoRaise(true);
    // Reached with the Tab key but not by a click, so clicking a button leaves the keyboard focus
    // where it was.
    button->setFocusPolicy(Qt::TabFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(32, 32));
    button->setIcon(ToolbarIcon(picture));
    button->setFont(UiFont(7));
    button->setText(QString::fromLatin1(caption));
    button->setToolTip(QString::fromLatin1(tooltip));
    return button;
}

// Flat, without picture, caption in bold maroon.
QToolButton* panelButton(QWidget* parent, const char* name, QRect geometry, const char* caption,
                         const char* tooltip)
{
    auto* button = named(new QToolButton(parent), name);
    button->setGeometry(geometry);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFont(UiFont(9, true));
    button->setText(QString::fromLatin1(caption));
    button->setToolTip(QString::fromLatin1(tooltip));
    return button;
}

QFrame* bevel(QWidget* parent, const char* name, QRect geometry, QFrame::Shape shape)
{
    auto* line = named(new QFrame(parent), name);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(geometry);
    return line;
}

// The letter after the ampersand in the text moves the focus to the buddy, so the control has to
// exist before its label. No layout sizes the label, hence adjustSize.
QLabel* label(QWidget* parent, const char* name, QPoint position, const char* text, QWidget* buddy)
{
    auto* result = named(new QLabel(QString::fromLatin1(text), parent), name);
    result->setBuddy(buddy);
    result->adjustSize();
    result->move(position);
    return result;
}

// Bold, centred, in the window-text colour; shows its text as it is, "&" included.
QLabel* heading(QWidget* parent, const char* name, QRect geometry, const char* text)
{
    auto* result = named(new QLabel(QString::fromLatin1(text), parent), name);
    result->setTextFormat(Qt::PlainText);
    result->setFont(UiFont(8, true));
    result->setAlignment(Qt::AlignCenter);
    result->setGeometry(geometry);
    return result;
}

DateEdit* datePicker(QWidget* parent, const char* name, QRect geometry)
{
    auto* picker = named(new DateEdit(parent), name);
    picker->setCalendarPopup(true);
    picker->setGeometry(geometry);
    return picker;
}

TCheckListBox* checkList(QWidget* parent, const char* name, QRect geometry, const char* tooltip)
{
    auto* list = named(new TCheckListBox(parent), name);
    list->setGeometry(geometry);
    list->setToolTip(QString::fromLatin1(tooltip));
    return list;
}

} // namespace

// The toolbar and left panel have to be built before buildReportTabs, and nameControls comes last,
// when the controls of all four areas exist.
void TfrmMain::buildControls()
{
    setObjectName(QStringLiteral("frmMain"));
    setFont(UiFont(8));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    buildToolbar();
    outer->addWidget(pnlMainToolbar);

    // The tabs have stretch 1 and the left panel a fixed width, so a wider window gives its extra
    // width to the reports. The row itself has stretch 1 in the outer layout and takes the extra
    // height.
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    buildLeftPanel();
    middle->addWidget(pnlLeft);
    buildReportTabs();
    middle->addWidget(pcReports, 1);
    outer->addLayout(middle, 1);

    sbarMain = named(new TStatusBar(this), "sbarMain");
    outer->addWidget(sbarMain);
    nameControls();
}

void TfrmMain::buildToolbar()
{
    // A groove: lowered outer and raised inner bevel.
    pnlMainToolbar = named(new QFrame(this), "pnlMainToolbar");
    pnlMainToolbar->setFrameStyle(QFrame::Box | QFrame::Sunken);
    pnlMainToolbar->setFixedHeight(ToolbarHeight);

    btnExit =
        toolbarButton(pnlMainToolbar, "btnExit", 4, "E&xit", "Exit Quillet Reports", ToolbarPicture::Exit);
    btnOpen = toolbarButton(pnlMainToolbar, "btnOpen", 52, "&Open", "Open a database", ToolbarPicture::Open);
    Bevel1 = bevel(pnlMainToolbar, "Bevel1", QRect(106, 4, 2, 48), QFrame::VLine);
    btnPrint =
        toolbarButton(pnlMainToolbar, "btnPrint", 113, "&Print...", "Print preview", ToolbarPicture::Print);
    btnExport = toolbarButton(pnlMainToolbar, "btnExport", 161, "&Export", "Export current report to CSV",
                              ToolbarPicture::Export);
    Bevel2 = bevel(pnlMainToolbar, "Bevel2", QRect(213, 4, 2, 48), QFrame::VLine);
    btnPdf = toolbarButton(pnlMainToolbar, "btnPdf", 220, "P&DF", "Save current report as PDF",
                           ToolbarPicture::Pdf);
    edtSearch = named(new QLineEdit(pnlMainToolbar), "edtSearch");
    edtSearch->setGeometry(276, 17, 220, 22);
    edtSearch->setPlaceholderText(QStringLiteral("Search (Ctrl+F)"));
    edtSearch->setToolTip(QStringLiteral("Show only the rows that hold every word typed here."));
    edtSearch->setClearButtonEnabled(true);

    // With MenuButtonPopup the button keeps its ordinary click and only its arrow opens the menu,
    // unlike the Report button below, where any click opens it.
    mnuRecentFiles = named(new QMenu(btnOpen), "mnuRecentFiles");
    btnOpen->setMenu(mnuRecentFiles);
    btnOpen->setPopupMode(QToolButton::MenuButtonPopup);
    // The saved reports and the report options, after the other buttons.
    btnReport = toolbarButton(pnlMainToolbar, "btnReport", edtSearch->geometry().right() + 1 + 8, "&Report",
                              "Saved reports and report options", ToolbarPicture::Report);
    mnuReport = named(new QMenu(btnReport), "mnuReport");
    btnReport->setMenu(mnuReport);
    btnReport->setPopupMode(QToolButton::InstantPopup);
    // The menu is filled each time it is about to open, so its recent reports are current.
    connect(mnuReport, &QMenu::aboutToShow, this, [this] { fillReportMenu(); });
    btnAbout = toolbarButton(pnlMainToolbar, "btnAbout", 0, "&About", "About Quillet Reports",
                             ToolbarPicture::About);
    // The left edge of 0 given above is only a start; the anchor sets the real one, 9 pixels from
    // the right. The search box ends at 276 + 220 = 496, so Report takes 504 to 552, and the
    // minimum width below is 552 + 8 + 48 + 9 = 617.
    new EdgeAnchor(btnAbout, EdgeAnchor::Edge::Right, 9);
    // About follows the right edge, so the window stops narrowing before it reaches the Report button.
    pnlMainToolbar->setMinimumWidth(btnReport->geometry().right() + 1 + 8 + btnAbout->width() + 9);
}

// Each control is created before the label that names it as its buddy. Positions are relative to
// pnlLeft, whose width is fixed, so only its height can change.
void TfrmMain::buildLeftPanel()
{
    pnlLeft = named(new QWidget(this), "pnlLeft");
    pnlLeft->setFixedWidth(LeftPanelWidth);
    // Keeps the window from getting so low that the anchored tree and Clear button run into the
    // lists above them.
    pnlLeft->setMinimumHeight(LeftPanelMinimumHeight);

    lblDBName = heading(pnlLeft, "lblDBName", QRect(0, 0, LeftPanelWidth, 16), "Database name");
    Bevel3 = bevel(pnlLeft, "Bevel3", QRect(0, 16, LeftPanelWidth, 2), QFrame::HLine);

    // The two pickers share the width: 8 to 121 and 128 to 241, which leaves 8 pixels on either
    // side of the panel's 249.
    dtpFromDate = datePicker(pnlLeft, "dtpFromDate", QRect(8, 40, 113, 21));
    lblFromDate = label(pnlLeft, "lblFromDate", QPoint(8, 24), "&From:", dtpFromDate);
    dtpToDate = datePicker(pnlLeft, "dtpToDate", QRect(128, 40, 113, 21));
    lblToDate = label(pnlLeft, "lblToDate", QPoint(128, 24), "&To:", dtpToDate);
    // In the free space right of the To label, above its picker.
    cbPeriod = named(new QComboBox(pnlLeft), "cbPeriod");
    cbPeriod->setGeometry(156, 19, 85, 20);
    cbPeriod->setFont(UiFont(7));
    cbPeriod->setToolTip(QStringLiteral("Set both dates to a period."));
    cbPeriod->setPlaceholderText(QStringLiteral("Period"));
    // The items keep the order of PeriodChoices, so an item's index is also its index in that
    // table. savedReportOf and openSavedReport rely on this; sorting the items or putting one in
    // front would pick the wrong period.
    for (const PeriodChoice& choice : PeriodChoices)
        cbPeriod->addItem(
            QString::fromLatin1(choice.caption.data(), static_cast<qsizetype>(choice.caption.size())));
    // An index of -1 means that no period is chosen: the placeholder shows, and savedReportOf then
    // stores plain dates.
    cbPeriod->setCurrentIndex(-1);

    clbAccounts = checkList(pnlLeft, "clbAccounts", QRect(8, 88, 233, 89),
                            "Select which account to include in the report.");
    lblAccounts = label(pnlLeft, "lblAccounts", QPoint(8, 72), "A&ccounts:", clbAccounts);

    btnUpdate =
        panelButton(pnlLeft, "btnUpdate", QRect(7, 184, 116, 24), "&Update", "Update current report.");
    btnNew = panelButton(pnlLeft, "btnNew", QRect(124, 184, 116, 24), "&New", "Create new report.");
    Bevel4 = bevel(pnlLeft, "Bevel4", QRect(0, 216, LeftPanelWidth, 2), QFrame::HLine);

    lblFilter = heading(pnlLeft, "lblFilter", QRect(4, 223, LeftPanelWidth, 16), "Filter");
    clbTransactionTypes =
        checkList(pnlLeft, "clbTransactionTypes", QRect(8, 256, 233, 61), "Filter by transaction type.");
    Label1 = label(pnlLeft, "Label1", QPoint(8, 240), "Transaction t&ypes:", clbTransactionTypes);

    tviewCategories = named(new QTreeWidget(pnlLeft), "tviewCategories");
    tviewCategories->setGeometry(8, TreeTop, 233, TreeHeight);
    tviewCategories->setToolTip(QStringLiteral("Filter by category"));
    tviewCategories->setHeaderHidden(true);
    tviewCategories->setIndentation(19);
    tviewCategories->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tviewCategories->setSelectionMode(QAbstractItemView::SingleSelection);
    tviewCategories->setItemDelegate(new BlankNameDelegate(tviewCategories));
    // The tree grows and shrinks with the panel, its bottom edge staying 503 - 465 = 38 pixels
    // above the panel's.
    new EdgeAnchor(tviewCategories, EdgeAnchor::Edge::StretchBottom,
                   LeftPanelHeight - (TreeTop + TreeHeight));
    lblCategories = label(pnlLeft, "lblCategories", QPoint(8, 324), "Cate&gories:", tviewCategories);

    btnClearFilter =
        panelButton(pnlLeft, "btnClearFilter", QRect(124, 472, 116, 24), "C&lear", "Clear the filter.");
    // The button moves with the bottom edge and keeps its size: 503 - (472 + 24) = 7 pixels below
    // it.
    new EdgeAnchor(btnClearFilter, EdgeAnchor::Edge::Bottom, LeftPanelHeight - (472 + 24));
    // Colouring comes last because it touches controls from the whole panel, down to the tree and
    // the Clear button.
    colorLeftPanel();
}

// Runs once when the panel is built and again after each palette change, so it takes its colours
// afresh from the window's palette. A new label or list in the panel has to be added to the first
// list to get the panel's text colour; the two headings are left out of it.
void TfrmMain::colorLeftPanel()
{
    const ViewColors& colors = ViewColorsFor(palette());
    for (QWidget* text :
         std::initializer_list<QWidget*>{lblFromDate, lblToDate, lblAccounts, clbAccounts, Label1,
                                         clbTransactionTypes, lblCategories, tviewCategories})
        SetTextColour(text, colors.panelText);
    for (QWidget* button : {btnUpdate, btnNew, btnClearFilter})
        SetTextColour(button, colors.panelButton);
    // The selected category stays highlighted when the tree loses the focus.
    QPalette treePalette = tviewCategories->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        treePalette.setColor(QPalette::Inactive, role, treePalette.color(QPalette::Active, role));
    // The copy was taken after SetTextColour had run on the tree, so writing it back does not undo
    // that call.
    tviewCategories->setPalette(treePalette);
}

// An empty text stands for no hint. The number of tabs decides, so this has to be called after a
// tab is added or removed, not before.
void TfrmMain::showNoReportHint()
{
    m_noReportHint->say(pcReports->count() == 0 ? QStringLiteral("Choose dates and accounts, then press New")
                                                : QString());
}

// The base class handles the event first; then a change of palette, such as a switch to a dark
// theme, gives the left panel new colours.
void TfrmMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        colorLeftPanel();
}

// Creates PopupMenu1, which addReportOption, setUpRunningBalance and buildSavedReportCommands use,
// so they can run only after this.
void TfrmMain::buildReportTabs()
{
    pcReports = named(new QTabWidget(this), "pcReports");
    pcReports->setMinimumWidth(ReportsMinimumWidth);
    pcReports->tabBar()->setFont(UiFont(7));
    // Makes Qt repaint the tab bar when the pointer enters or leaves it.
    pcReports->tabBar()->setAttribute(Qt::WA_Hover);
    KeepScrollButtonsOutOfTabOrder(*pcReports->tabBar());
    // Makes the widget emit customContextMenuRequested, the signal connected below, in place of
    // handling the right click itself.
    pcReports->setContextMenuPolicy(Qt::CustomContextMenu);
    // Said until the first report opens, and again once the last one closes.
    m_noReportHint = named(new EmptyNotice(pcReports), "lblNoReport");
    // There are no tabs yet, so this puts the hint on show at once.
    showNoReportHint();
    PopupMenu1 = named(new QMenu(pcReports), "PopupMenu1");
    Close1 = named(PopupMenu1->addAction(QStringLiteral("&Close")), "Close1");
    // A right click opens the menu without selecting the tab under the pointer.
    connect(
        pcReports, &QWidget::customContextMenuRequested, &m_handlerScope,
        Guarded<const QPoint&>([this](const QPoint& at) { PopupMenu1->popup(pcReports->mapToGlobal(at)); }));

    // The left panel from top to bottom, the report, then the toolbar.
    QWidget* const order[] = {
        clbAccounts,     dtpFromDate,    dtpToDate, cbPeriod,  btnUpdate, btnNew,   clbTransactionTypes,
        tviewCategories, btnClearFilter, pcReports, edtSearch, btnOpen,   btnPrint, btnExport,
        btnPdf,          btnReport,      btnAbout,  btnExit};
    // Links each control to the one before it, so the loop starts at 1 and the 18 controls make 17
    // links. The links have to be made in this order to form one chain; a new control goes into
    // the array at its place in the order.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

} // namespace quillet
