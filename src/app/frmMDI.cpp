/*
 * Runs the main window: menus, a toolbar and a status bar around a workspace of child windows.
 * File commands from menu and toolbar reach the active child through sendCommand, which finds the
 * child's method by name; the other items open windows, start programs or open addresses.
 * SetMDIToolbar works the other way and switches toolbar buttons and their menu items together
 * from one mask. Items are found by object names such as mnuFile(4), so a renumbered item has to
 * be changed wherever its name is looked up. Closing asks the children one by one and closes the
 * database last.
 */
#include "frmMDI.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMetaMethod>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "DataEntryWindows.h"
#include "DesktopTools.h"
#include "LeaveValidation.h"
#include "MakerInfo.h"
#include "MdiIcons.h"
#include "frmAbout.h"
#include "frmOpen.h"
#include "frmTipOfDay.h"
#include "mdlGlobalDeclarations.h"

namespace hg {

namespace {

// Set by Load and cleared by the destructor, so a Load after the window has closed builds a new
// one. It is still null while the constructor runs.
frmMDI* g_instance = nullptr;

const QString kOpenHint = QStringLiteral("Press Ctrl-O to open the Open file box");

}  // namespace

frmMDI* frmMDI::Load()
{
    if (!g_instance) g_instance = new frmMDI;
    return g_instance;
}

frmMDI* frmMDI::Show()
{
    frmMDI* frame = Load();
    // A frame already on screen is returned as it is, neither maximised again nor raised.
    if (!frame->isVisible()) frame->showMaximized();
    return frame;
}

frmMDI* frmMDI::instance() { return g_instance; }

frmMDI::frmMDI()
{
    setObjectName(QStringLiteral("frmMDI"));
    // The frame has no parent to delete it. Closing does so, after which pointers taken from Load,
    // Show or instance are stale.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("HullGaugeVex"));
    MDIForm_Load();
    // Comes last: from here on mainFrame() hands the frame to other code, which expects the area
    // and the toolbar to exist.
    setMainFrame(this);
}

frmMDI::~frmMDI()
{
    // The child widgets are destroyed later, by the base class; the filter must not be called for
    // them once this part of the object is gone.
    qApp->removeEventFilter(this);
    if (g_instance == this) g_instance = nullptr;
    // Another frame may have been registered in the meantime; only this one's own registration is
    // taken back.
    if (mainFrame() == this) setMainFrame(nullptr);
}

void frmMDI::MDIForm_Load()
{
    m_mdiArea = new QMdiArea;
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &frmMDI::subWindowActivated);

    // The toolbar is built before the layout below, which takes cbMDI as its upper row. While
    // cbMDI is hidden, the workspace gets its height.
    buildToolbar();
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(cbMDI);
    layout->addWidget(m_mdiArea, 1);
    setCentralWidget(central);

    buildMenus();
    buildStatusBar();
    // A filter on the application sees the key events of child windows and dialogs too. It is
    // installed after the status bar is built because updateKeyStates writes to the panels.
    qApp->installEventFilter(this);
    resize(1000, 700);
}

void frmMDI::buildToolbar()
{
    // The cool bar: a first band with the toolbar, then an empty one. Hidden until a data-entry
    // window opens.
    cbMDI = new QFrame;
    cbMDI->setObjectName(QStringLiteral("cbMDI"));
    cbMDI->setFrameShape(QFrame::StyledPanel);
    cbMDI->setFrameShadow(QFrame::Raised);
    tbrMDI = new QToolBar(cbMDI);
    tbrMDI->setObjectName(QStringLiteral("tbrMDI"));
    tbrMDI->setIconSize(QSize(24, 24));
    tbrMDI->setToolButtonStyle(Qt::ToolButtonIconOnly);
    auto* secondBand = new QFrame(cbMDI);
    secondBand->setObjectName(QStringLiteral("cbMDIBand2"));
    secondBand->setFrameShape(QFrame::VLine);
    secondBand->setFrameShadow(QFrame::Sunken);
    auto* bands = new QHBoxLayout(cbMDI);
    bands->setContentsMargins(2, 1, 2, 1);
    bands->addWidget(tbrMDI);
    bands->addWidget(secondBand);
    bands->addStretch(1);

    struct Button { int index; const char* tag; const char* tip; };
    // The index is also the button's place in the mask of SetMDIToolbar. Separators use up the
    // places 3, 6 and 8, so a button put in or taken out moves the places of those after it.
    static const Button buttons[] = {
        {1, "New", "New"}, {2, "Save", "Save"}, {3, nullptr, nullptr}, {4, "Print", "Print"},
        {5, "PrintPreview", "Print Preview"}, {6, nullptr, nullptr}, {7, "Delete", "Delete"},
        {8, nullptr, nullptr}, {9, "Close", "Close"},
    };
    for (const Button& b : buttons) {
        QAction* action = nullptr;
        if (!b.tag) {
            action = tbrMDI->addSeparator();
        } else {
            const QString tag = QLatin1String(b.tag);
            action = tbrMDI->addAction(MdiIcon(tag), QLatin1String(b.tip));
            action->setToolTip(QLatin1String(b.tip));
            action->setData(tag);
            connect(action, &QAction::triggered, this, [this, tag] { tbrMDI_ButtonClick(tag); });
        }
        action->setObjectName(QStringLiteral("tbrMDI(%1)").arg(b.index));
    }
    cbMDI->hide();
}

// Names the item after its menu and index, so index 4 of mnuFile becomes "mnuFile(4)", the name by
// which SetMenuIcon and SetMDIToolbar find it. The same index is passed to the handler and must
// have a case there. An empty caption makes a separator; a null handler leaves the item
// unconnected.
QAction* frmMDI::addItem(QMenu* menu, const QString& menuName, int index, const QString& caption,
                         void (frmMDI::*handler)(int))
{
    QAction* action = caption.isEmpty() ? menu->addSeparator() : menu->addAction(caption);
    action->setObjectName(QStringLiteral("%1(%2)").arg(menuName).arg(index));
    if (handler) connect(action, &QAction::triggered, this, [this, handler, index] { (this->*handler)(index); });
    return action;
}

void frmMDI::buildMenus()
{
    const QString file = QStringLiteral("mnuFile");
    QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(file);
    addItem(mnuFile, file, 0, QStringLiteral("&New"), &frmMDI::mnuFile_Click)->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    addItem(mnuFile, file, 2, QStringLiteral("&Open"), &frmMDI::mnuFile_Click)->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    addItem(mnuFile, file, 4, QStringLiteral("&Save"), &frmMDI::mnuFile_Click)->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    addItem(mnuFile, file, 6, QStringLiteral("&Close"), &frmMDI::mnuFile_Click)->setShortcut(QKeySequence(QStringLiteral("Ctrl+F4")));
    addItem(mnuFile, file, 10, QString(), nullptr);
    addItem(mnuFile, file, 12, QStringLiteral("Print Pre&view"), &frmMDI::mnuFile_Click);
    addItem(mnuFile, file, 14, QStringLiteral("&Print"), &frmMDI::mnuFile_Click)->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    addItem(mnuFile, file, 16, QString(), nullptr);
    addItem(mnuFile, file, 18, QStringLiteral("E&xit"), &frmMDI::mnuFile_Click);
    // No child is open yet, so the items that act on one start disabled, and their shortcuts with
    // them. Open and Exit stay usable. The result of findChild is used unchecked: each index
    // listed must have been added above.
    for (int index : {0, 4, 6, 12, 14}) findChild<QAction*>(QStringLiteral("mnuFile(%1)").arg(index))->setEnabled(false);

    const QString ship = QStringLiteral("mnuShipData");
    QMenu* mnuShipData = menuBar()->addMenu(QStringLiteral("&Ship Data"));
    mnuShipData->setObjectName(ship);
    addItem(mnuShipData, ship, 5, QStringLiteral("&Ship Particulars"), &frmMDI::mnuShipData_Click);
    addItem(mnuShipData, ship, 10, QStringLiteral("&Hydrostatic Data Table"), &frmMDI::mnuShipData_Click);
    addItem(mnuShipData, ship, 20, QStringLiteral("&Port"), &frmMDI::mnuShipData_Click);

    const QString survey = QStringLiteral("mnuHullGauge");
    QMenu* mnuHullGauge = menuBar()->addMenu(QStringLiteral("&Draft Survey"));
    mnuHullGauge->setObjectName(survey);
    addItem(mnuHullGauge, survey, 5, QStringLiteral("&Loading"), &frmMDI::mnuHullGauge_Click);
    addItem(mnuHullGauge, survey, 10, QStringLiteral("Disch&arging"), &frmMDI::mnuHullGauge_Click);

    const QString tools = QStringLiteral("mnuTools");
    QMenu* mnuTools = menuBar()->addMenu(QStringLiteral("&Tools"));
    mnuTools->setObjectName(tools);
    addItem(mnuTools, tools, 5, QStringLiteral("&Calculator"), &frmMDI::mnuTools_Click);
    addItem(mnuTools, tools, 10, QStringLiteral("&Notepad"), &frmMDI::mnuTools_Click);

    m_windowMenu = menuBar()->addMenu(QStringLiteral("&Window"));
    m_windowMenu->setObjectName(QStringLiteral("mnuWindow"));
    connect(m_windowMenu, &QMenu::aboutToShow, this, &frmMDI::fillWindowMenu);

    const QString help = QStringLiteral("mnuHelp");
    QMenu* mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(help);
    addItem(mnuHelp, help, 5, QStringLiteral("&Daily Tips"), &frmMDI::mnuHelp_Click);
    addItem(mnuHelp, help, 6, QStringLiteral("&Contents"), &frmMDI::mnuHelp_Click)->setShortcut(QKeySequence(Qt::Key_F1));
    addItem(mnuHelp, help, 7, QString(), nullptr);
    addItem(mnuHelp, help, 10, QStringLiteral("&Technical Support"), &frmMDI::mnuHelp_Click);
    QMenu* mnuVeltrix = mnuHelp->addMenu(maker::name() + QStringLiteral(" on web"));
    mnuVeltrix->setObjectName(QStringLiteral("mnuVeltrix"));
    // The submenu takes the place of item 13 in the Help menu. It only opens its own list, so
    // mnuHelp_Click has no case for it.
    mnuVeltrix->menuAction()->setObjectName(QStringLiteral("mnuHelp(13)"));
    const QString web = QStringLiteral("mnuVeltrix");
    addItem(mnuVeltrix, web, 5, QStringLiteral("visit ") + maker::name(), &frmMDI::mnuVeltrix_Click);
    addItem(mnuVeltrix, web, 10, QStringLiteral("visit HullGaugeVex"), &frmMDI::mnuVeltrix_Click);
    addItem(mnuVeltrix, web, 15, QStringLiteral("visit ") + maker::webSiteName(), &frmMDI::mnuVeltrix_Click);
    addItem(mnuHelp, help, 14, QStringLiteral("S&ubmit bugs"), &frmMDI::mnuHelp_Click);
    addItem(mnuHelp, help, 15, QString(), nullptr);
    addItem(mnuHelp, help, 20, QStringLiteral("&About HullGaugeVex...."), &frmMDI::mnuHelp_Click);

    // The icons follow once all menus exist, since the items are looked up by name. A name that
    // matches nothing is passed over silently, so a mistyped one shows only as a missing icon.
    SetMenuIcon(QStringLiteral("New"), QStringLiteral("mnuFile(0)"));
    SetMenuIcon(QStringLiteral("Open"), QStringLiteral("mnuFile(2)"));
    SetMenuIcon(QStringLiteral("Save"), QStringLiteral("mnuFile(4)"));
    SetMenuIcon(QStringLiteral("Close"), QStringLiteral("mnuFile(6)"));
    SetMenuIcon(QStringLiteral("Close"), QStringLiteral("mnuFile(18)"));
    SetMenuIcon(QStringLiteral("Print"), QStringLiteral("mnuFile(14)"));
    SetMenuIcon(QStringLiteral("PrintPreview"), QStringLiteral("mnuFile(12)"));
    SetMenuIcon(QStringLiteral("ShipParticulars"), QStringLiteral("mnuShipData(5)"));
    SetMenuIcon(QStringLiteral("HDT"), QStringLiteral("mnuShipData(10)"));
    SetMenuIcon(QStringLiteral("PortMaster"), QStringLiteral("mnuShipData(20)"));
    SetMenuIcon(QStringLiteral("Loading"), QStringLiteral("mnuHullGauge(5)"));
    SetMenuIcon(QStringLiteral("Discharging"), QStringLiteral("mnuHullGauge(10)"));
    SetMenuIcon(QStringLiteral("Calculator"), QStringLiteral("mnuTools(5)"));
    SetMenuIcon(QStringLiteral("Notepad"), QStringLiteral("mnuTools(10)"));
    SetMenuIcon(QStringLiteral("TipOfDay"), QStringLiteral("mnuHelp(5)"));
    SetMenuIcon(QStringLiteral("Help"), QStringLiteral("mnuHelp(6)"));
    SetMenuIcon(QStringLiteral("TechSupport"), QStringLiteral("mnuHelp(10)"));
}

void frmMDI::SetMenuIcon(const QString& key, const QString& itemName)
{
    if (QAction* action = findChild<QAction*>(itemName)) action->setIcon(MdiIcon(key));
}

void frmMDI::buildStatusBar()
{
    sb1 = new QStatusBar;
    sb1->setObjectName(QStringLiteral("sb1"));
    setStatusBar(sb1);
    // The array counts from 0, but the object names and the panel numbers of setStatusPanelText
    // count from 1: m_panels[4], the time, is panel 5.
    for (int i = 0; i < 6; ++i) {
        m_panels[i] = new QLabel;
        m_panels[i]->setObjectName(QStringLiteral("sb1Panel%1").arg(i + 1));
        if (i > 0) {
            m_panels[i]->setAlignment(Qt::AlignCenter);
            m_panels[i]->setFrameShape(QFrame::StyledPanel);
            m_panels[i]->setFrameShadow(QFrame::Sunken);
            m_panels[i]->setContentsMargins(6, 0, 6, 0);
        }
    }
    m_panels[1]->setText(QStringLiteral("CAPS"));
    m_panels[2]->setText(QStringLiteral("NUM"));
    m_panels[3]->setText(QStringLiteral("INS"));
    // A greyed text means that the key's state is off; updateKeyStates enables it.
    for (int i = 1; i < 4; ++i) m_panels[i]->setEnabled(false);
    // The first panel takes all the spare width. As an ordinary widget it can be covered by a
    // temporary status message, while the permanent ones stay in view.
    sb1->addWidget(m_panels[0], 1);
    for (int i = 1; i < 6; ++i) sb1->addPermanentWidget(m_panels[i]);

    m_clock = new QTimer(this);
    connect(m_clock, &QTimer::timeout, this, &frmMDI::updateClock);
    m_clock->start(1000);
    // Without this call the time and date would stay empty until the first tick, a second later.
    updateClock();
}

void frmMDI::updateClock()
{
    // Time and date come from one reading, so they cannot fall on different sides of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    m_panels[4]->setText(locale.toString(now.time(), QLocale::ShortFormat));
    m_panels[5]->setText(locale.toString(now.date(), QLocale::ShortFormat));
}

// Must be given a key event: the cast comes before the type is looked at. eventFilter passes on
// nothing else.
void frmMDI::updateKeyStates(const QEvent* event)
{
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Repeats are left out, as a held key would otherwise flip the state again and again. The
    // state is the frame's own and starts from m_insertOn, not from the keyboard.
    if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Insert && !key->isAutoRepeat()) {
        m_insertOn = !m_insertOn;
        m_panels[3]->setEnabled(m_insertOn);
    }
    // Under X11 the lock states come with every key event (Lock and Mod2 of the core state).
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const quint32 state = key->nativeModifiers();
        m_panels[1]->setEnabled(state & 0x02);
        m_panels[2]->setEnabled(state & 0x10);
    }
}

bool frmMDI::eventFilter(QObject* watched, QEvent* event)
{
    // Qt delivers a key to the window object before the widget; taking only widgets keeps that
    // first delivery from being counted as well. The event is only watched here, and the base
    // class decides whether it goes on.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWidgetType())
        updateKeyStates(event);
    return QMainWindow::eventFilter(watched, event);
}

// Reads one character for each toolbar place, where '1' means on and anything else off. With
// "110000001" New, Save and Close are on, and Print, Print Preview and Delete are off. Places
// beyond the end of the text count as off, so an empty text turns all of them off. The separators'
// places 3, 6 and 8 must still be filled, though they are not read.
void frmMDI::SetMDIToolbar(const QString& ButtonSettings)
{
    struct Target { int position; const char* menuItem; };
    static const Target targets[] = {
        {1, "mnuFile(0)"}, {2, "mnuFile(4)"}, {4, "mnuFile(14)"}, {5, "mnuFile(12)"}, {7, nullptr}, {9, "mnuFile(6)"},
    };
    for (const Target& t : targets) {
        const bool on = ButtonSettings.size() >= t.position && ButtonSettings.at(t.position - 1) == QLatin1Char('1');
        if (QAction* button = tbrMDI->findChild<QAction*>(QStringLiteral("tbrMDI(%1)").arg(t.position), Qt::FindDirectChildrenOnly))
            button->setEnabled(on);
        // Delete, at place 7, has a toolbar button but no menu item.
        if (t.menuItem)
            if (QAction* item = findChild<QAction*>(QLatin1String(t.menuItem))) item->setEnabled(on);
    }
}

// Panels count from 1 to 6, and other numbers are ignored. A text put into panel 5 or 6 lasts only
// until the next tick of the clock.
void frmMDI::setStatusPanelText(int panel, const QString& text)
{
    if (panel >= 1 && panel <= 6) m_panels[panel - 1]->setText(text);
}

QString frmMDI::statusPanelText(int panel) const
{
    return panel >= 1 && panel <= 6 ? m_panels[panel - 1]->text() : QString();
}

void frmMDI::setToolbarBandVisible(bool visible) { cbMDI->setVisible(visible); }

// Asks whether the band was hidden, not whether it can be seen: isVisible would also be false for
// a shown band while the main window itself is not on screen.
bool frmMDI::isToolbarBandVisible() const { return !cbMDI->isHidden(); }

int frmMDI::ChildCount() const { return static_cast<int>(m_mdiArea->subWindowList().size()); }

int frmMDI::toolbarHeight() const { return tbrMDI->sizeHint().height(); }

QWidget* frmMDI::activeChild() const
{
    // The current child stays the active one while another program has the focus.
    QMdiSubWindow* sub = m_mdiArea->currentSubWindow();
    return sub ? sub->widget() : nullptr;
}

// Calls a method of the active child by its signature, so the children need no common base class.
// The method must be known to Qt's meta-object system, as a slot is, and the signature written in
// its normalized form, such as "RPrint(bool)". Without an active child, or when the child has no
// such method, the command does nothing.
void frmMDI::sendCommand(const char* signature, QGenericArgument argument)
{
    QWidget* child = activeChild();
    if (!child) return;
    // Save and Print check the value still in the focused field first, as leaving it would; New
    // and Delete go to the child, which asks its own question before anything is dropped.
    if (LeaveValidation::commandChecksFocused(signature) && !LeaveValidation::acceptFocused(child)) return;
    const int index = child->metaObject()->indexOfMethod(signature);
    // The direct call returns only when the child has finished, which matters because the argument
    // merely points to a variable of the caller.
    if (index >= 0) child->metaObject()->method(index).invoke(child, Qt::DirectConnection, argument);
}

void frmMDI::sendPrint(bool preview) { sendCommand("RPrint(bool)", Q_ARG(bool, preview)); }

// Closes the sub-window rather than the child in it: the sub-window asks the child to close and
// stays open if the child refuses.
void frmMDI::closeActiveChild()
{
    // The child's own closing handler asks about unsaved work; the focused field is checked
    // only when the answer saves.
    if (QMdiSubWindow* sub = m_mdiArea->currentSubWindow()) sub->close();
}

void frmMDI::tbrMDI_ButtonClick(const QString& tag)
{
    // The tags are those of the table in buildToolbar; a tag without a branch here is ignored.
    if (tag == QLatin1String("New")) sendCommand("RNew()");
    else if (tag == QLatin1String("Save")) sendCommand("RSave()");
    else if (tag == QLatin1String("PrintPreview")) sendPrint(true);
    else if (tag == QLatin1String("Print")) sendPrint(false);
    else if (tag == QLatin1String("Delete")) sendCommand("RDelete()");
    else if (tag == QLatin1String("Close")) closeActiveChild();
}

void frmMDI::mnuFile_Click(int index)
{
    switch (index) {
    case 0: sendCommand("RNew()"); break;
    case 2: {
        frmOpen launcher(this);
        // Blocks in an event loop of its own until the launcher closes, and the launcher is
        // destroyed on leaving this case.
        launcher.exec();
        break;
    }
    case 4: sendCommand("RSave()"); break;
    case 6: closeActiveChild(); break;
    case 12: sendPrint(true); break;
    case 14: sendPrint(false); break;
    // Goes through closeEvent, so a child can still refuse and keep the program open.
    case 18: close(); break;
    default: break;
    }
}

void frmMDI::mnuShipData_Click(int index)
{
    switch (index) {
    case 5: OpenShipParticulars(); break;
    case 10: OpenHDT(); break;
    case 20: OpenPortMaster(); break;
    default: break;
    }
}

void frmMDI::mnuHullGauge_Click(int index)
{
    switch (index) {
    case 5: OpenHullGauge(); break;
    case 10: OpenHGDispatch(); break;
    default: break;
    }
}

void frmMDI::mnuTools_Click(int index)
{
    if (index == 5)
        DesktopTools::startProgram(QStringLiteral("Calculator"), DesktopTools::calculatorCandidates(), QStringLiteral("calculator"));
    else if (index == 10)
        DesktopTools::startProgram(QStringLiteral("Text Editor"), DesktopTools::textEditorCandidates(), QStringLiteral("text editor"));
}

void frmMDI::mnuHelp_Click(int index)
{
    switch (index) {
    case 5: frmTipOfDay::ShowInMainWindow(); break;
    case 6:
        // The help file is looked for beside the executable, whatever the current directory is.
        DesktopTools::openAddress(QUrl::fromLocalFile(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("HullGaugeHelp.chm"))));
        break;
    case 10: DesktopTools::openAddress(QUrl(QStringLiteral("mailto:") + maker::supportMail())); break;
    case 14: DesktopTools::openAddress(QUrl(maker::webAddress() + QStringLiteral("/downloads/hullgauge/bugs.php"))); break;
    case 20: {
        frmAbout about(this);
        about.exec();
        break;
    }
    default: break;
    }
}

void frmMDI::mnuVeltrix_Click(int index)
{
    switch (index) {
    case 5: DesktopTools::openAddress(QUrl(maker::webAddress() + QStringLiteral("/veltrix"))); break;
    case 10: DesktopTools::openAddress(QUrl(maker::webAddress() + QStringLiteral("/downloads/hullgauge"))); break;
    case 15: DesktopTools::openAddress(QUrl(maker::webAddress())); break;
    default: break;
    }
}

// Runs each time the menu is about to show, so the list needs no upkeep when children open, close
// or change their titles.
void frmMDI::fillWindowMenu()
{
    m_windowMenu->clear();
    const QList<QMdiSubWindow*> subs = m_mdiArea->subWindowList();
    for (int i = 0; i < subs.size(); ++i) {
        QMdiSubWindow* sub = subs.at(i);
        const QString title = sub->widget() ? sub->widget()->windowTitle() : sub->windowTitle();
        // The first nine windows get a digit as access key, as in "&1 " before the title; from the
        // tenth on the title stands alone.
        QAction* action = m_windowMenu->addAction(
            (i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QString()) + title);
        action->setCheckable(true);
        action->setChecked(sub == m_mdiArea->currentSubWindow());
        // The sub-window may be deleted while its item still exists. The QPointer is null by then,
        // and the click does nothing.
        connect(action, &QAction::triggered, this, [this, sub = QPointer<QMdiSubWindow>(sub)] {
            if (sub) m_mdiArea->setActiveSubWindow(sub);
        });
    }
}

// Qt also sends a null when no sub-window is active any more. It leaves m_lastActivated alone,
// which is how the same child is recognised when it comes back.
void frmMDI::subWindowActivated(QMdiSubWindow* sub)
{
    // Only a change of the active child counts; the same child coming back with the program is
    // no new activation.
    if (!sub || sub == m_lastActivated) return;
    activateChild(sub);
}

// Runs the child's Form_Activate, if it has one, without comparing with the last child. closeEvent
// relies on that to have a child activated again that may already be the last one.
void frmMDI::activateChild(QMdiSubWindow* sub)
{
    if (!sub) return;
    // Remembered before the child is called, so that a signal for the same child during
    // Form_Activate is not taken for a new activation.
    m_lastActivated = sub;
    QWidget* child = sub->widget();
    if (!child) return;
    const int index = child->metaObject()->indexOfMethod("Form_Activate()");
    if (index >= 0) child->metaObject()->method(index).invoke(child, Qt::DirectConnection);
}

void frmMDI::MDIForm_Activate()
{
    // A modal dialog over the main window (the launcher, the About box) is a loaded window too.
    const bool onlyWindow = ChildCount() == 0 && !QApplication::activeModalWidget();
    // With a child or a modal dialog open, the empty text also wipes whatever the first panel
    // showed.
    setStatusPanelText(1, onlyWindow ? kOpenHint : QString());
}

void frmMDI::changeEvent(QEvent* event)
{
    // This event comes when the window gains activation and when it loses it, so the hint is
    // worked out both times.
    if (event->type() == QEvent::ActivationChange) MDIForm_Activate();
    QMainWindow::changeEvent(event);
}

void frmMDI::closeEvent(QCloseEvent* event)
{
    // Every child closes through its own closing handler; one that refuses keeps the program open.
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList()) {
        // A child that asks about its unsaved work is the one the user sees.
        m_mdiArea->setActiveSubWindow(sub);
        // Children closed before a refusal stay closed; only the rest of the round is given up.
        if (!sub->close()) {
            event->ignore();
            // The children closed before sent the all-off mask: the one left in front sends its own.
            activateChild(m_mdiArea->activeSubWindow());
            return;
        }
    }
    // The database is closed only after the last child has gone, since a child may still save
    // while it closes.
    MDIForm_Unload();
    event->accept();
}

void frmMDI::MDIForm_Unload()
{
    // Closing rolls back a transaction left open.
    try {
        // A failure here is dropped, so that it cannot keep closeEvent from accepting the close.
        gcnDatabase.close();
    } catch (...) {
    }
}

}  // namespace hg
