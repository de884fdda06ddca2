#pragma once

#include <QColor>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <utility>

#include "Decimal.h"
#include "NumericRule.h"
#include "OpeningFailures.h"
#include "Recordset.h"
#include "ReportSource.h"
#include "SurveyFigures.h"
#include "SurveyOnFile.h"
#include "clsDraft.h"
#include "clsShip.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTextEdit;

namespace hg {

class DataCombo;
class FlexGrid;
class SurveyReportKind;
class XPCaption;

// A survey window: one survey (a DraftParticulars row and its Initial, Daily and Final drafts)
// on three tabs that share one frame of controls. The loading and the discharging windows are
// this window; what differs between the two kinds is asked of the virtual members below, which
// frmHullGauge and frmHGDispatch answer.
class SurveyWindow : public QWidget, private ReportSource {
    Q_OBJECT
public:
    // Draft type codes.
    static constexpr qint16 kInitial = 0;
    static constexpr qint16 kFinal = 1;
    static constexpr qint16 kDaily = 2;
    // Tab indexes.
    static constexpr int kInitialTab = 0;
    static constexpr int kDailyTab = 1;
    static constexpr int kFinalTab = 2;

    ~SurveyWindow() override;

    // The ship selected in dcbShip.
    clsShip& objShip() { return m_objShip; }
    // Write-only property of the window's constant.
    void setConstant(const OptDecimal& value) { m_Constant = value; }
    void InitPortDataCombo();

    // Commands of the main window, called by name.
    Q_INVOKABLE void RNew();
    Q_INVOKABLE void RSave();
    Q_INVOKABLE void RDelete();
    Q_INVOKABLE void RPrint(bool blnShowPreview = true);
    Q_INVOKABLE void Form_Activate();

    bool ValidDraft();
    qint32 SaveDraft();
    void NewDraft();
    // The survey selected by `sql` with `params` (all columns of one DraftParticulars row).
    void GetDraft(const QString& sql, const QVariantList& params, bool blnDispMsg = true);
    void RClose(bool& blnCancel);
    void ClearReadOnly();
    bool Calculate() override;

    // State, read by the tests and the report.
    clsDraft& oInitDraft() { return m_oInitDraft; }
    clsDraft& oDailyDraft() { return m_oDailyDraft; }
    clsDraft& oFinalDraft() { return m_oFinalDraft; }
    clsDraft* oCurDraft() const { return m_oCurDraft; }
    OptDecimal Constant() const { return m_Constant; }
    OptDecimal ShownNetDisplacement() const { return m_ShownNetDisplacement; }
    qint32 RecordID() const { return m_RecordID; }
    bool IsDirty() const { return m_IsDirty; }
    bool IsFilling() const { return m_IsFilling; }
    qint16 HasParticulars() const { return m_HasParticulars; }
    QString ValidationMsg() const { return m_ValidationMsg; }
    QString ToolbarMask() const { return m_ToolbarMask; }

    // The draft of a draft type (0, 1, 2), and the draft type of the current tab by its caption
    // (-1 for none of the three).
    clsDraft& draftOfType(qint16 draftType);
    qint16 currentDraftType() const;
    static qint16 draftTypeOfTab(int tabIndex);
    static int tabOfDraftType(qint16 draftType);
    // Fore colour of a text box, as the window set it.
    static QColor foreColor(const QWidget* box);

protected:
    explicit SurveyWindow(QWidget* parent = nullptr);
    // Builds the controls and runs Form_Load; called by the kind's constructor, once its
    // members exist, because the virtual members below are asked during it.
    void initialize();

    // ---- What differs between the two kinds of survey -------------------------------------
    virtual QString formName() const = 0;         // object name: frmHullGauge / frmHGDispatch
    virtual QString windowCaption() const = 0;    // "Draft Survey-[Loading]"
    virtual QString settingsSection() const = 0;  // "Draft Survey Loading"
    virtual bool isLoading() const = 0;           // DraftParticulars.IsLoading of its surveys
    // The kind's own controls: the frame of the Initial tab, the boxes of the Daily tab's frame
    // (fmeDailyDraftResult, which already holds cmbDailyDateTime in row 0 of `dailyGrid`), and the
    // frame shown on the Final tab beside the tabs.
    virtual QWidget* buildInitialFrame(QWidget* parent) = 0;
    virtual void buildDailyFrame(QWidget* frame, QGridLayout* dailyGrid) = 0;
    virtual QWidget* buildFinalFrame(QWidget* parent) = 0;
    // Text boxes that ClearTextBoxes leaves alone (txtCargo is always kept).
    virtual QList<QLineEdit*> keptOnClear() const = 0;
    // Shows the kind's frame of the tab and hides the others.
    virtual void showKindFrames(int tabIndex) = 0;
    // Ctrl+F4 from any control closes the window (not only from the three header lists).
    virtual bool closesOnCtrlF4Anywhere() const = 0;
    // Decimals of a deduction quantity and the range line of its refusal.
    virtual int deductionDecimals() const = 0;
    virtual QString deductionRangeLine() const = 0;
    // Printing: the kind's report.
    virtual const SurveyReportKind& reportKind() const = 0;
    // ---- end of what differs (the concerns below add theirs in their own blocks) -----------
    // ---- draft inputs and validation: what differs ----
    // Range line of a refused draft reading (the default is the loading window's wording).
    virtual QString readingRangeLine(const QLineEdit* box) const;
    // Hooks up the kind's own input boxes (called by initInputs).
    virtual void initKindInputs() = 0;

    // -- saving, fetching, new, delete, close and daily drafts --
    // ValidDraft's checks of the constant and net displacement: those before the readings and
    // those after them; each gives the first failing message or an empty text.
    virtual QString checkBeforeReadings(const clsDraft& draft) const = 0;
    virtual QString checkAfterReadings(const clsDraft& draft) const = 0;
    // DraftParticulars.Constant as the kind writes it, on insert or on update.
    virtual QVariant constantToStore(bool inserting) const = 0;
    // A daily or final draft of a fetched survey that cannot be read empties the three drafts.
    virtual bool resetsDraftsWhenLaterFetchFails() const = 0;
    // The constant is worked out from the Initial draft, so saving that draft writes it too.
    virtual bool constantFollowsInitialDraft() const = 0;
    // The default button of the delete questions.
    virtual int deleteQuestionDefault() const = 0;
    // Title of the unexpected-status message when the save offered on closing fails.
    virtual QString closeFailureTitle() const = 0;
    // Shows the cargo since the earlier draft picked in cmbDailyDateTime, whose stored net
    // displacement is `earlierNet`.
    virtual void showCargoSinceEarlierDraft(const OptDecimal& earlierNet, bool initialSelected) = 0;

    // ---- calculation and display ----
    // Captions of fgrdFinalResult's rows 9 to 11 as InitializeAllGrids lays out the tab.
    virtual void layOutResultRows(int tabIndex) = 0;
    // LoadDraft's survey figures of the tab for the calculated draft `shown`.
    virtual void showSurveyFigures(int tabIndex, const clsDraft& shown) = 0;
    // Calculate's tests of the figures just shown.
    virtual void testShownFigures() = 0;
    // LoadDraft reports its own failures instead of passing them to its caller.
    virtual bool catchesDisplayFailures() const = 0;
    // Every deduction quantity reads 0 before the rows of a draft with deductions are shown.
    virtual bool zeroFillsDeductions() const = 0;

    // ---- state, opening, selection and closing ----
    void Form_Load();
    void ResetForm(bool reopen);
    void ClearTextBoxes();
    // Empties every draft input and result on show and unticks the list corrections (as filling).
    void clearDraftDisplay();
    // Opens `rows` with `sql` and lists it in `list`; a failure names `source`.
    void openList(DataCombo* list, Recordset& rows, const QString& sql, const QVariantList& params,
                  const QString& listField, const QString& boundColumn, const QString& source);
    // Lists `rows` in `list` again, keeping the text shown.
    void bindList(DataCombo* list, Recordset& rows, const QString& listField, const QString& boundColumn);
    void InitShipDataCombo();
    void InitVoyageIDDataCombo();
    bool ValidParticulars();
    void dcbShip_Change();
    // Loads the ship as it is on file into the window and its three drafts; false when it
    // could not be read (nothing said).
    bool loadShip(qint32 shipId);
    // The ship handler: loads the ship and marks the header changed, or says why it could not.
    bool pickShip(qint32 shipId);
    void shipUnreadNotice(const QString& cause) const;
    // Reads the ship of the header again into the window and `draft` before it is calculated;
    // false (after the notice) when it could not be read.
    bool reloadShipFor(clsDraft& draft);
    // Reads the Initial and Final drafts' figures again on the ship and table on file; false
    // (after saying why) when they were not those on show, or the drafts changed on file.
    bool figuresAsOnFile() override;
    void dcbShip_Validate(bool& cancel);
    void dcbVoyageID_Change();
    void dcbPort_Change();
    void RequeryVoyageList();
    void cmdGetDrafts_Click();
    void Form_Unload(bool& cancel);
    // The window's own Enter before Enter as Tab: from the last draft reading into the first
    // deduction item. True when it took the Enter.
    bool Form_KeyPress(QWidget* active);
    bool isCtrlF4(const QKeyEvent* event) const;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void sendMask(const QString& mask);
    static QString title() { return QStringLiteral("HullGaugeVex"); }
    // Fore colour of a text box (red marks an implausible figure).
    static void setForeColor(QWidget* box, const QColor& color);

    // ---- tabs and read-only fields ----
    void sstHullGauge_Click(int previousTab);
    void setTabsAvailable(bool available);
    void selectTabFilling(int tabIndex);  // selects a tab with IsFilling set
    int currentTab() const;
    QString currentTabCaption() const override;
    QList<QLineEdit*> lockedBoxes() const;

    // ---- draft inputs and validation ----
    // A numeric input box: its rule and the lines of its two refusals.
    struct NumericInput {
        QLineEdit* box = nullptr;
        NumericRule rule;
        QString rangeFirstLine;
        QString notNumberFirstLine;
        QString rangeLine;
        QString notNumberLine;
        bool emptiesBlanks = false;  // a box of only blanks is emptied instead of kept
    };
    void initInputs();
    // The density and the six draft readings.
    QList<NumericInput> numericInputs() const;
    // The validate rule of a numeric box; gives the accepted value, nothing when the box is
    // blank or the value was refused (then `cancel` is set).
    OptDecimal validateNumericInput(const NumericInput& input, bool& cancel);
    // Select-all on focus, and the key that makes cmdNewDailyDraft available.
    void watchInput(QLineEdit* box, bool enablesNewDailyDraft);
    // A notice: exclamation icon, OK, the window's title.
    static void notice(const QString& text);
    bool ValidInputs();
    void mbxDate_Validate(bool& cancel);
    void mbxTime_Validate(bool& cancel);
    void txtCargo_Change();

    // ---- deductions grid and copying the form into the draft ----
    void initDeductionGrid();
    void fgrdDeduction_EnterCell();
    void fgrdDeduction_LeaveCell();
    void txtGridTextbox_Validate(bool& cancel);
    bool txtGridTextbox_KeyPress(int key);
    bool txtGridTextbox_KeyDown(int key);
    void ClearDeductionGrid();
    void UpdateDraftFromForm(qint16 draftType) override;
    void UpdateDeductionsFromGrid(qint16 draftType);
    void layGridEditor();
    // Runs the editor's validation; true when its value was accepted.
    bool gridEditorAccepted();
    // Moves the editor to `row` once its value is accepted (a row outside the grid stays put).
    void moveDeductionRow(int row);

    // ---- calculation and list-correction boxes ----
    void cmdCalculate_Click();
    void chkListCorrection_Click(qint16 draftType);
    QCheckBox* listCorrectionBox(qint16 draftType) const;
    static QString checkInputs(const QString& sentence);

    // ---- draft display ----
    void InitializeAllGrids(bool reload);
    void LoadDraft(qint16 draftType);
    void FillDeductionGrid(Recordset& deductions);
    void ClearListCorrectionPanel();
    static QString RoundOrBlank(const OptDecimal& value, int decimals);
    void showDraft(qint16 draftType);
    // Empties every locked box (figures of the draft on show) and hides the Sag/Hog label; but
    // for `all`, those that every display writes are left to it.
    void clearFiguresOnShow(bool all = true);
    // The date and time lists show the daily draft on show on the Daily tab, and nothing elsewhere.
    void showDailyLists();
    void writeResultCaptions(const QString& row9, const QString& row10, const QString& row11);
    // Fore colour and bold font of one cell (the grid's current cell moves there).
    static void setCellColor(FlexGrid* grid, int row, int col, const QColor& color);
    static void setCellBold(FlexGrid* grid, int row, int col, bool bold);
    // Red for an implausible figure, black otherwise.
    static QColor figureColor(bool plausible);
    static bool plausibleNetDisplacement(const OptDecimal& value);
    // 0 < constant < 100000.
    static bool plausibleConstant(const OptDecimal& value);
    // Empty for a blank or zero value, else its text.
    static QString BlankForZero(const OptDecimal& value);
    // The number in a box, 0 when it is empty; a text that is no number throws.
    static Decimal boxValue(const QLineEdit* box);
    // A box that holds a number below 0.
    static bool negativeFigure(const QLineEdit* box);

    // ---- saving ----
    bool ValidAllDrafts();
    qint32 GetNewRecordID();
    // The largest RecordID that a survey window of this program shows as stored; 0 for none.
    static qint32 largestRecordShown();
    // The survey has been changed or deleted since it was read here: which of them, what was not
    // done and what to do.
    QString changedElsewhereText(const QString& notDone) const;
    // The survey row refused as a second survey of its ship, voyage and port: which kind of
    // survey holds them.
    QString duplicateSurveyText() const;
    // The header on show as a save writes it.
    SurveyOnFile::Header shownHeader() const;
    // A save refused for a ship, port or deduction item no longer on file: what is gone and what
    // to do; empty when all are on file.
    QString goneReferenceText();
    // The draft shows results of readings other than its own: Calculate was not pressed since.
    bool ResultsOutOfDate(clsDraft& draft) const;
    // The messages of a save status other than 1; kDuplicateSurvey is told apart when `explains10064`, and
    // the internal-error message is titled `internalTitle` (empty: the title and the status).
    void showSaveStatus(qint32 status, bool explains10064, const QString& internalTitle = QString());
    // The internal-error text of a failed save, with the cause in plain words where known.
    QString updateFailureText() const;
    // `failure` with the cause of the last failed save or delete, or else the line to contact us.
    QString failureText(const QString& failure) const;
    enum class SaveOffer { Saved, Declined, Stopped };
    // Asks `question`; on Yes checks (also the header when `checkParticulars`) and saves.
    SaveOffer offerSave(const QString& question, int icon, bool checkParticulars, bool explains10064,
                        const QString& internalTitle = QString());
    bool anyDraftMarked() const;
    void storeCurrentTab();  // UpdateDraftFromForm for the current tab, when it is one of the three
    // storeCurrentTab before a command that may drop the tab (New, closing): a value in the
    // focused box that cannot be stored as it stands, or a quantity still in the grid editor, is
    // left to its box's rule, which runs only when the answer saves. True when such a value waits:
    // it counts as a change.
    bool storeBeforeDiscard();
    bool m_storingBeforeDiscard = false;
    bool m_typedUnchecked = false;
    QString m_saveFailureCause;  // plain words on why the last save or delete failed, or empty

    // ---- fetching, new, delete and close ----
    void showFetchedSurvey();
    // Fetching replaces the drafts on show: unsaved changes are offered for saving first, under
    // the survey they belong to (the header typed names the survey to fetch). False: stop.
    bool offerSaveBeforeFetch();
    // The draft of the survey on show as it is on file (clsDraft::GetDraft's status).
    qint32 fetchDraft(clsDraft& draft, const QString& date = QString(), const QString& time = QString());
    // The survey row of the file shown in the header (saved or fetched), also without its drafts.
    bool holdsSurveyRow() const { return m_onFile.holdsSurveyRow(m_HasParticulars != 0, m_RecordID); }
    // Deletes a stored draft (the whole survey for the Initial draft) in one transaction, when the
    // survey and the draft are on file as read; resets the draft once it is committed.
    // 1 done; 10001 the draft was never stored (only reset); 0x80040E38 changed elsewhere (nothing
    // deleted); 10000 failed.
    qint32 deleteAsRead(clsDraft& draft);

    // ---- daily drafts ----
    void InitDateDataCombo();
    void InitTimeDataCombo();
    void InitDateTimedatacombo();
    void NewDailyDraft();
    void dcbDate_Change();
    void cmbTime_Click();
    void cmbDailyDateTime_Click();
    void cmdNewDailyDraft_Click();
    void fillTimeList(const QString& date);
    // cmbTime shows the time in mbxTime when it lists it, and no time otherwise.
    void showTimeOfBox();

    // ---- controls ----
    XPCaption* VXP_HullGauge = nullptr;
    DataCombo* dcbShip = nullptr;
    QTabBar* sstHullGauge = nullptr;
    QFrame* fmeHullGauge = nullptr;
    DataCombo* dcbVoyageID = nullptr;  // list field VoyageID, no bound column
    DataCombo* dcbPort = nullptr;
    QLineEdit* txtCargo = nullptr;
    QLineEdit* mbxDate = nullptr;
    QLineEdit* mbxTime = nullptr;
    DataCombo* dcbDate = nullptr;
    QComboBox* cmbTime = nullptr;
    QLineEdit* txtDensity = nullptr;
    QLineEdit* txtFwdPort = nullptr;
    QLineEdit* txtFwdStbd = nullptr;
    QLineEdit* txtMidShipPort = nullptr;
    QLineEdit* txtMidshipStbd = nullptr;
    QLineEdit* txtAftPort = nullptr;
    QLineEdit* txtAftStbd = nullptr;
    QPlainTextEdit* txtComments = nullptr;
    QCheckBox* chkInitListCorrection = nullptr;
    QCheckBox* chkDailyListCorrection = nullptr;
    QCheckBox* chkFinalListCorrection = nullptr;
    // Results of the draft on show (locked).
    QLineEdit* txtFwdMean = nullptr;
    QLineEdit* txtMidshipMean = nullptr;
    QLineEdit* txtAftMean = nullptr;
    QLineEdit* txtApparentTrim = nullptr;
    QLineEdit* txtFwdCorrection = nullptr;
    QLineEdit* txtMidshipCorrection = nullptr;
    QLineEdit* txtAftCorrection = nullptr;
    QLineEdit* txtFwdTrueDraft = nullptr;
    QLineEdit* txtMidshipTrueDraft = nullptr;
    QLineEdit* txtAftTrueDraft = nullptr;
    QLineEdit* txtTrueTrim = nullptr;
    QLineEdit* txtTrueMeanDraft = nullptr;
    QLineEdit* txtIpFactor = nullptr;
    QLineEdit* txtMCTCPlus50IpFactor = nullptr;
    QLineEdit* txtMCTCMinus50IpFactor = nullptr;
    QLineEdit* txtIpFactorTPCP = nullptr;
    QLineEdit* txtIpFactorTPCS = nullptr;
    QLineEdit* txtIpValueTPCP = nullptr;
    QLineEdit* txtIpValueTPCS = nullptr;
    QLineEdit* txtResultantTPCP = nullptr;
    QLineEdit* txtResultantTPCS = nullptr;
    QLineEdit* txtDeflection = nullptr;
    QLabel* lblHogSag = nullptr;
    FlexGrid* fgrdHDT = nullptr;
    FlexGrid* fgrdIpResult = nullptr;
    FlexGrid* fgrdListCorrection = nullptr;
    FlexGrid* fgrdResult = nullptr;
    FlexGrid* fgrdFinalResult = nullptr;
    FlexGrid* fgrdDeduction = nullptr;
    QLineEdit* txtGridTextbox = nullptr;
    QWidget* fmeInitial = nullptr;  // the kind's frame of the Initial tab
    QGroupBox* fmeDailyDraftResult = nullptr;
    QComboBox* cmbDailyDateTime = nullptr;
    QWidget* fmeFinal = nullptr;  // the kind's frame of the Final tab, outside the tabs
    QPushButton* cmdCalculate = nullptr;
    QPushButton* cmdNewDailyDraft = nullptr;
    QPushButton* cmdGetDrafts = nullptr;

    // ---- members ----
    // First: the drafts below already read the file while the window opens.
    OpeningFailures m_openingFailures;
    clsShip m_objShip;
    clsDraft m_oInitDraft;
    clsDraft m_oDailyDraft;
    clsDraft m_oFinalDraft;
    clsDraft* m_oCurDraft = nullptr;
    Recordset rsShip;
    Recordset rsVoyageID;
    Recordset rsPort;
    Recordset rsDeductionMaster;
    Recordset rsDailyDate;
    Recordset rsDailyTime;
    Recordset rsDraftDateTime;
    // The survey's row as read, the daily drafts known and the rules of writing over them.
    SurveyOnFile m_onFile;
    Recordset& rsDraftParticulars = m_onFile.row();
    OptDecimal m_Constant;
    OptDecimal m_ShownNetDisplacement;
    qint32 m_RecordID = -1;
    bool m_IsDirty = false;
    qint16 m_HasParticulars = 0;
    QString m_ValidationMsg;
    QString m_ToolbarMask;
    bool m_IsFilling = false;
    // IsFilling set for its lifetime, then back to what it was.
    class Filling {
    public:
        explicit Filling(SurveyWindow& window) : m_flag(window.m_IsFilling), m_was(std::exchange(m_flag, true)) {}
        ~Filling() { m_flag = m_was; }
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;

    private:
        bool& m_flag;
        bool m_was;
    };
    // lockedBoxes(), once the controls are built: those a display leaves alone, and the others.
    QList<QLineEdit*> m_lockedBoxes, m_writtenBoxes;
    qint32 m_shipToLoad = 0;  // a ship picked that could not be read, else 0
    bool m_unloaded = false;
    bool m_centered = false;
    int m_currentTab = 0;            // the tab shown, to tell the tab left on a switch
    bool m_voyagesJustRead = false;  // the voyage list was read just now (opening)

private:
    SurveyReportValues reportValues() override;
    void buildControls();
    QWidget* buildHeader();
    QWidget* buildDraftFrame();
};

}  // namespace hg
