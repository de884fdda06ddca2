// State, opening, ship, voyage and port selection, the keyboard and closing of a survey window.
#include "SurveyWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "DataCombo.h"
#include "TextFromStart.h"
#include "DbError.h"
#include "EnterAsTab.h"
#include "FlexGrid.h"
#include "LeaveValidation.h"
#include "MdiFrame.h"
#include "MsgBox.h"
#include "Settings.h"
#include "SourceFailure.h"
#include "StatusCodes.h"
#include "clsHydrostaticData.h"
#include "mdlGlobalDeclarations.h"

namespace hg {

namespace {

// The survey windows of this program that exist now.
std::vector<const SurveyWindow*>& liveWindows()
{
    // Created on first use, so it exists before the first window registers itself.
    static std::vector<const SurveyWindow*> windows;
    return windows;
}

}  // namespace

// Registers the window; the destructor takes it out again, so the list never keeps a pointer to a
// destroyed window. The controls do not exist until initialize() has run.
SurveyWindow::SurveyWindow(QWidget* parent) : QWidget(parent) { liveWindows().push_back(this); }

SurveyWindow::~SurveyWindow() { std::erase(liveWindows(), this); }

// The highest record id among the open windows that hold a survey row, or 0 when none does. With
// windows on records 12 and 40 the result is 40; a window without a row is passed over, whatever
// its m_RecordID.
qint32 SurveyWindow::largestRecordShown()
{
    qint32 largest = 0;
    for (const SurveyWindow* window : liveWindows())
        if (window->holdsSurveyRow()) largest = std::max(largest, window->m_RecordID);
    return largest;
}

void SurveyWindow::initialize()
{
    m_onFile.setLoading(isLoading());
    buildControls();
    TextFromStart::watchAll(this);
    connect(dcbShip, &DataCombo::changed, this, &SurveyWindow::dcbShip_Change);
    connect(dcbVoyageID, &DataCombo::changed, this, &SurveyWindow::dcbVoyageID_Change);
    connect(dcbPort, &DataCombo::changed, this, &SurveyWindow::dcbPort_Change);
    // A button, its access key and a tab switch first check the focused box as leaving it would.
    LeaveValidation::connectCommand(cmdGetDrafts, this, [this] { cmdGetDrafts_Click(); });
    LeaveValidation::connectCommand(cmdCalculate, this, [this] { cmdCalculate_Click(); });
    LeaveValidation::connectCommand(cmdNewDailyDraft, this, [this] { cmdNewDailyDraft_Click(); });
    LeaveValidation::guardTabs(sstHullGauge, this);
    connect(sstHullGauge, &QTabBar::currentChanged, this, [this](int index) {
        const int left = m_currentTab;
        m_currentTab = index;
        sstHullGauge_Click(static_cast<qint16>(left));
    });
    connect(txtCargo, &QLineEdit::textChanged, this, &SurveyWindow::txtCargo_Change);
    connect(dcbDate, &DataCombo::changed, this, &SurveyWindow::dcbDate_Change);
    connect(cmbTime, &QComboBox::activated, this, &SurveyWindow::cmbTime_Click);
    connect(mbxTime, &QLineEdit::textChanged, this, &SurveyWindow::showTimeOfBox);
    // Every pick counts, the item already selected too; the window runs the handler itself when it selects.
    connect(cmbDailyDateTime, &QComboBox::activated, this, &SurveyWindow::cmbDailyDateTime_Click);
    connect(chkInitListCorrection, &QCheckBox::toggled, this, [this] { chkListCorrection_Click(kInitial); });
    connect(chkDailyListCorrection, &QCheckBox::toggled, this, [this] { chkListCorrection_Click(kDaily); });
    connect(chkFinalListCorrection, &QCheckBox::toggled, this, [this] { chkListCorrection_Click(kFinal); });
    LeaveValidation::attach(dcbShip, [this](bool& cancel) { dcbShip_Validate(cancel); });
    // As the window is designed: only the Initial tab's own controls are shown.
    fmeDailyDraftResult->hide();
    fmeFinal->hide();
    chkDailyListCorrection->hide();
    chkFinalListCorrection->hide();
    initInputs();
    initDeductionGrid();
    // The window sees every key before its controls (Ctrl+F4, the deductions editor's keys).
    qApp->installEventFilter(this);
    // Enter as Tab; Enter after the last draft reading goes into the first deduction item, and
    // the deductions editor keeps its own Enter.
    EnterAsTab* enter = EnterAsTab::install(this);
    enter->exclude(txtGridTextbox);
    enter->setOnward([this](QWidget* active) { return Form_KeyPress(active); });
    Form_Load();
    // A file locked by another program fails every list alike: it is told once.
    m_openingFailures.finish();
}

// Any type other than final or daily gives the initial draft, including the -1 that draftTypeOfTab
// and currentDraftType return for an unknown tab. Callers that must tell these apart have to check
// for -1 first.
clsDraft& SurveyWindow::draftOfType(qint16 draftType)
{
    switch (draftType) {
    case kFinal: return m_oFinalDraft;
    case kDaily: return m_oDailyDraft;
    default: return m_oInitDraft;
    }
}

// Tab positions and stored draft types are separate numberings; this and tabOfDraftType are the
// two directions between them and must be changed together.
qint16 SurveyWindow::draftTypeOfTab(int tabIndex)
{
    switch (tabIndex) {
    case kInitialTab: return kInitial;
    case kDailyTab: return kDaily;
    case kFinalTab: return kFinal;
    default: return -1;
    }
}

int SurveyWindow::tabOfDraftType(qint16 draftType)
{
    switch (draftType) {
    case kInitial: return kInitialTab;
    case kDaily: return kDailyTab;
    case kFinal: return kFinalTab;
    default: return -1;
    }
}

int SurveyWindow::currentTab() const { return sstHullGauge->currentIndex(); }

QString SurveyWindow::currentTabCaption() const { return sstHullGauge->tabText(sstHullGauge->currentIndex()); }

// Goes by the tab's caption, not its index, so renaming a tab means changing the texts here and in
// cmdGetDrafts_Click.
qint16 SurveyWindow::currentDraftType() const
{
    const QString caption = currentTabCaption();
    if (caption == QLatin1String("Initial")) return kInitial;
    if (caption == QLatin1String("Daily")) return kDaily;
    if (caption == QLatin1String("Final")) return kFinal;
    return -1;
}

// Sets both roles because edit boxes draw with Text and labels with WindowText. Reading Text back
// in foreColor thus works for either once it has been coloured here.
void SurveyWindow::setForeColor(QWidget* box, const QColor& color)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::WindowText, color);
    box->setPalette(p);
}

QColor SurveyWindow::foreColor(const QWidget* box) { return box->palette().color(QPalette::Text); }

// The mask is remembered even when there is no main frame, so Form_Activate can send it again when
// this window becomes the active one.
void SurveyWindow::sendMask(const QString& mask)
{
    m_ToolbarMask = mask;
    if (MdiFrame* frame = mainFrame()) frame->SetMDIToolbar(mask);
}

// Keeps the text in the box across the refill: it is read before the new rows are set and put back
// afterwards. The guard lasts until the return, so it covers both steps.
void SurveyWindow::bindList(DataCombo* list, Recordset& rows, const QString& listField, const QString& boundColumn)
{
    // Filling a list is no change of the survey.
    const Filling filling(*this);
    const QString shown = list->text();
    list->setRowSource(rows, listField, boundColumn);
    list->setText(shown);
}

// Closes the rows if they are open, so it can also be called to read a list again. A failure is
// reported under `source` and goes no further; the rows may then be closed, which is why later
// users ask isOpen() first.
void SurveyWindow::openList(DataCombo* list, Recordset& rows, const QString& sql, const QVariantList& params,
                            const QString& listField, const QString& boundColumn, const QString& source)
{
    try {
        if (rows.isOpen()) rows.close();
        rows.open(sql, gcnDatabase, params);
        bindList(list, rows, listField, boundColumn);
    } catch (const std::exception& e) {
        ShowSourceFailure(e, source);
    }
}

void SurveyWindow::InitShipDataCombo()
{
    openList(dcbShip, rsShip, QStringLiteral("SELECT * FROM Ship ORDER BY ShipName"), {}, QStringLiteral("ShipName"),
             QStringLiteral("ShipID"), QStringLiteral("frmHullGauge::InitShipDataCombo"));
}

// Lists only voyages of this window's kind, loading or discharging. A voyage has no id besides its
// text, so cmdGetDrafts_Click looks for the text itself.
void SurveyWindow::InitVoyageIDDataCombo()
{
    openList(dcbVoyageID, rsVoyageID,
             QStringLiteral("SELECT DISTINCT VoyageID FROM DraftParticulars WHERE IsLoading = ? ORDER BY VoyageID"),
             {isLoading() ? 1 : 0}, QStringLiteral("VoyageID"), QString(), QStringLiteral("frmHullGauge::InitVoyageIDDataCombo"));
    // Lets the next RequeryVoyageList skip one reading. It stays false when the list could not be
    // opened.
    m_voyagesJustRead = rsVoyageID.isOpen();
}

void SurveyWindow::InitPortDataCombo()
{
    openList(dcbPort, rsPort, QStringLiteral("SELECT * FROM Port ORDER BY PortName"), {}, QStringLiteral("PortName"),
             QStringLiteral("PortID"), QStringLiteral("frmHullGauge::InitPortDataCombo"));
}

// The lists are read before ResetForm, which may reopen the last survey. The dirty flag is cleared
// at the very end because the steps before it can set it through the change handlers.
void SurveyWindow::Form_Load()
{
    InitShipDataCombo();
    InitVoyageIDDataCombo();
    InitPortDataCombo();
    InitDateDataCombo();
    InitializeAllGrids(true);
    m_oInitDraft.setDraftType(kInitial);
    m_oDailyDraft.setDraftType(kDaily);
    m_oFinalDraft.setDraftType(kFinal);
    m_HasParticulars = 0;
    NewDraft();
    ResetForm(true);
    m_IsDirty = false;
}

// Brings the window back to an empty survey on the Initial tab. With `reopen` it then loads the
// survey remembered in the settings; without it m_RecordID is left as it is.
void SurveyWindow::ResetForm(bool reopen)
{
    sendMask(QStringLiteral("011111011"));

    // While this is set, the ship, voyage and port handlers return without marking the survey as
    // changed or looking up a ship.
    m_IsFilling = true;
    dcbShip->setText(QString());
    dcbVoyageID->setText(QString());
    dcbPort->setText(QString());
    txtCargo->clear();
    clearDraftDisplay();
    m_IsFilling = false;

    dcbShip->setEnabled(true);
    dcbVoyageID->setEnabled(true);
    dcbPort->setEnabled(true);
    txtCargo->setEnabled(true);
    dcbDate->setEnabled(false);
    cmbTime->setEnabled(false);
    cmdNewDailyDraft->hide();
    cmdGetDrafts->show();
    showKindFrames(kInitialTab);
    fgrdResult->show();
    setTabsAvailable(false);

    RequeryVoyageList();

    if (!reopen) return;
    bool ok = false;
    const qint32 remembered = GetSetting(AppName(), settingsSection(), QStringLiteral("RecordID"), QStringLiteral("-1")).toInt(&ok);
    // A missing setting reads as "-1" and text that is no number also becomes -1, and in both
    // cases nothing is opened. The query asks for the kind as well, so a record of the other kind
    // does not match.
    m_RecordID = ok ? remembered : -1;
    if (m_RecordID != -1)
        GetDraft(QStringLiteral("SELECT * FROM DraftParticulars WHERE RecordID = ? AND IsLoading = ?"),
                 {m_RecordID, isLoading() ? 1 : 0}, false);
}

void SurveyWindow::clearDraftDisplay()
{
    ClearTextBoxes();
    // Also the figures ClearTextBoxes keeps for the next daily draft of the same survey.
    clearFiguresOnShow();
    showDailyLists();
    fgrdHDT->show();
    chkInitListCorrection->setChecked(false);
    chkDailyListCorrection->setChecked(false);
    chkFinalListCorrection->setChecked(false);
    // New may come from another tab, which left its own controls on show.
    chkInitListCorrection->show();
    chkDailyListCorrection->hide();
    chkFinalListCorrection->hide();
}

// Voyages saved meanwhile are listed; the text shown stays.
void SurveyWindow::RequeryVoyageList()
{
    try {
        // Right after the list was read (opening), reading it again would list the same voyages.
        if (rsVoyageID.isOpen() && !std::exchange(m_voyagesJustRead, false)) {
            rsVoyageID.requery();
            bindList(dcbVoyageID, rsVoyageID, QStringLiteral("VoyageID"), QString());
        }
    } catch (const std::exception& e) {
        ShowSourceFailure(e, QStringLiteral("frmHullGauge::InitVoyageIDDataCombo"));
    }
}

// Empties the line edits found at any depth below the window, so a new box is cleared too unless
// keptOnClear() names it. txtCargo is left alone; ResetForm clears it itself.
void SurveyWindow::ClearTextBoxes()
{
    const QList<QLineEdit*> kept = keptOnClear();
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        // The combos' own editors and the masked date and time are no text boxes.
        if (qobject_cast<QComboBox*>(box->parentWidget()) || !box->inputMask().isEmpty()) continue;
        if (box == txtCargo || kept.contains(box)) continue;
        box->clear();
    }
    txtComments->clear();
    InitializeAllGrids(true);
}

void SurveyWindow::Form_Activate() { sendMask(m_ToolbarMask); }

void SurveyWindow::dcbVoyageID_Change()
{
    if (!m_IsFilling) m_IsDirty = true;
}

void SurveyWindow::dcbPort_Change()
{
    if (!m_IsFilling) m_IsDirty = true;
}

void SurveyWindow::dcbShip_Change()
{
    const QString id = dcbShip->boundText();
    if (m_IsFilling || id.isEmpty()) return;
    pickShip(id.toInt());
}

bool SurveyWindow::pickShip(qint32 shipId)
{
    if (loadShip(shipId)) {
        m_IsDirty = true;
        return true;
    }
    shipUnreadNotice(m_objShip.lastFailureCause());
    return false;
}

void SurveyWindow::shipUnreadNotice(const QString& cause) const
{
    // One notice, with the cause (a busy file) where it is known.
    MsgBox(QStringLiteral("Unable to retrieve ship particulars.") + (cause.isEmpty() ? QString() : QLatin1Char('\n') + cause),
           vbOKOnly, title());
}

bool SurveyWindow::loadShip(qint32 shipId)
{
    bool loaded = m_objShip.LoadShip(shipId) == status::kDone;
    // Each draft keeps the ship's id all the same, as a failed pick leaves it; a file that
    // refused the read is not asked three times more.
    for (clsDraft* draft : {&m_oInitDraft, &m_oDailyDraft, &m_oFinalDraft}) loaded = draft->loadShip(shipId, loaded) && loaded;
    try {
        if (rsShip.isOpen()) rsShip.find(QStringLiteral("ShipID"), FindOp::Equal, shipId, FindStart::First);
    } catch (const std::exception&) {
        // The list row only positions the ship's particulars for the display.
    }
    // Not read (a busy file): read again at the next pick, Fetch or Calculate.
    m_shipToLoad = loaded ? 0 : shipId;
    return loaded;
}

bool SurveyWindow::reloadShipFor(clsDraft& draft)
{
    const QString id = dcbShip->boundText();
    if (id.isEmpty()) return true;
    // A ship not read at its pick is read whole; otherwise the window's and this draft's copy,
    // so that particulars corrected since count from this calculation on.
    if (m_shipToLoad == id.toInt()) {
        if (loadShip(m_shipToLoad)) return true;
    } else if (m_objShip.LoadShip(id.toInt()) == status::kDone && draft.loadShip(id.toInt())) {
        return true;
    }
    m_shipToLoad = id.toInt();
    // The window's read or, when that went through, the draft's.
    const QString windowCause = m_objShip.lastFailureCause();
    shipUnreadNotice(windowCause.isEmpty() ? draft.shipFailureCause() : windowCause);
    return false;
}

void SurveyWindow::dcbShip_Validate(bool& cancel)
{
    if (dcbShip->text().isEmpty()) return;
    // A pick the file refused a moment ago (busy) is read now; still refused, it has been said
    // already, and the table is not tried either.
    if (m_shipToLoad != 0 && dcbShip->boundText() == QString::number(m_shipToLoad)) {
        if (!loadShip(m_shipToLoad)) return;
        m_IsDirty = true;
    }
    clsHydrostaticData hdt;
    const qint32 status = hdt.InitHDT(dcbShip->boundText().toInt());
    if (status == status::kNoHydrostaticRows) {
        MsgBox(QStringLiteral("No Hydrostatic Data exists corresponding to the selected ship.\n\n"
                              "Please provide Hydrostatic data for this ship and try again."),
               vbExclamation, title());
        cancel = true;
    } else if (status == status::kReadingRowsFailed) {
        MsgBox(QStringLiteral("An internal error has occured while initializing Hydrostatic Data for this ship.\n\n"
                              "Please contact us with the error no. on the titlebar of this dialog box."),
               vbExclamation, title() + QString::number(status));
        cancel = true;
    }
}

// Stops at the first fault, so the user sees one message at a time. Empty boxes are checked before
// unknown names; a ship typed but not listed passes the first check and fails the second. The
// voyage is missing from the second check because its text is used as it stands.
bool SurveyWindow::ValidParticulars()
{
    const struct {
        const QString text;
        const char* message;
    } checks[] = {
        {dcbShip->text(), "Ship name has not been provided.\n\nPlease select a ship and try again."},
        {dcbVoyageID->text(), "Voyage-ID has left empty.\n\nPlease select a Voyage-ID and try again."},
        {dcbPort->text(), "No port has been specified for draft.\n\nPlease select a port and try again."},
    };
    for (const auto& check : checks)
        if (check.text.isEmpty()) {
            MsgBox(QString::fromLatin1(check.message), vbExclamation, title());
            return false;
        }
    // A name that is in no list has no id to store or to look for.
    const std::pair<const DataCombo*, const char*> named[] = {{dcbShip, "Please select ship name."},
                                                              {dcbPort, "Please select port name."}};
    for (const auto& [list, message] : named)
        if (!list->boundValue().isValid()) {
            MsgBox(QString::fromLatin1(message), vbExclamation, title());
            return false;
        }
    return true;
}

void SurveyWindow::cmdGetDrafts_Click()
{
    const QString caption = currentTabCaption();
    if (caption == QLatin1String("Initial")) {
        if (!ValidParticulars()) return;
        const QVariantList wanted{dcbShip->boundValue(), dcbVoyageID->text(), dcbPort->boundValue(), isLoading() ? 1 : 0};
        if (!offerSaveBeforeFetch()) return;
        GetDraft(QStringLiteral("SELECT * FROM DraftParticulars WHERE ShipID = ? AND VoyageID = ? AND PortID = ? AND IsLoading = ?"),
                 wanted);
    } else if (caption == QLatin1String("Daily")) {
        const QString date = mbxDate->text();
        const QString time = mbxTime->text();
        if (!offerSaveBeforeFetch()) return;
        const qint32 status = fetchDraft(m_oDailyDraft, date, time);
        if (status == status::kDone) {
            m_onFile.knowDailyDraft(m_oDailyDraft.DraftID());
            LoadDraft(kDaily);
            cmdNewDailyDraft->setEnabled(true);
            InitDateTimedatacombo();
            return;
        }
        NewDailyDraft();
        if (status == status::kNoStoredDraft)
            MsgBox(QStringLiteral("No draft exists corresponding to provided RecordID, Date and Time."), vbExclamation, title());
        else
            MsgBox(QStringLiteral("An internal error has occured while retrieving the daily record.\n\n"
                                  "Please contact us with the error no. listed on the titlebar of this dialog box."),
                   vbCritical, title() + QString::number(status));
    }
}

bool SurveyWindow::isCtrlF4(const QKeyEvent* event) const
{
    return event->key() == Qt::Key_F4 && (event->modifiers() & Qt::ControlModifier);
}

bool SurveyWindow::Form_KeyPress(QWidget* active)
{
    if (active != txtAftStbd || !fgrdDeduction->isVisible() || fgrdDeduction->rows() == 0) return false;
    fgrdDeduction->setCell(0, 1);
    layGridEditor();
    txtGridTextbox->setFocus(Qt::TabFocusReason);
    return true;
}

bool SurveyWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || m_unloaded) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w != QApplication::focusWidget() || !isAncestorOf(w)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (isCtrlF4(key)) {
        const bool fromList = w == dcbShip || w == dcbVoyageID || w == dcbPort || dcbShip->isAncestorOf(w) ||
                              dcbVoyageID->isAncestorOf(w) || dcbPort->isAncestorOf(w);
        if (fromList || closesOnCtrlF4Anywhere()) {
            // Closed from the event loop, so no control's handler runs on a closed window; the
            // window's unload asks about unsaved work first.
            QTimer::singleShot(0, this, [this] {
                if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
                else close();
            });
            return true;
        }
        return false;
    }
    if (w == txtGridTextbox) {
        if (txtGridTextbox_KeyDown(key->key())) return true;
        return txtGridTextbox_KeyPress(key->key());
    }
    return false;
}

// RClose may refuse by setting `cancel`, and then nothing here changes. Otherwise m_unloaded is
// set before the program is told, so the key filter is already off and a further close event is
// accepted without asking again.
void SurveyWindow::Form_Unload(bool& cancel)
{
    RClose(cancel);
    if (cancel) return;
    m_unloaded = true;
    DataEntryWindowClosed(this);
}

void SurveyWindow::closeEvent(QCloseEvent* event)
{
    // The closing questions have been answered already; going through Form_Unload again would
    // repeat them.
    if (m_unloaded) {
        event->accept();
        return;
    }
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) event->ignore();
    else event->accept();
}

void SurveyWindow::showEvent(QShowEvent* event)
{
    // Placed once it sits in its sub-window, which is what is moved.
    if (!m_centered) {
        m_centered = true;
        CenterForm(this);
    }
    QWidget::showEvent(event);
}

}  // namespace hg
