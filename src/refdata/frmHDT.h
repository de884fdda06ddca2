#pragma once

#include <QStringList>
#include <QWidget>

#include "GridArray.h"
#include "Recordset.h"

class QLabel;
class QLineEdit;
class QStatusBar;

namespace hg {

class DataCombo;
class DataGrid;
class FlexGrid;

// The hydrostatic data table of one ship at a time: picked in the ship combo, shown in the table
// grid, edited in memory through the entry row under it and written back wholesale by Save.
class frmHDT : public QWidget {
    Q_OBJECT
public:
    explicit frmHDT(QWidget* parent = nullptr);
    ~frmHDT() override;

    // Commands of the main window. They return 1 when done, 0 otherwise.
    Q_INVOKABLE int RSave(bool blnDispMsg = true);
    Q_INVOKABLE int RDelete();
    Q_INVOKABLE int RNew();
    Q_INVOKABLE void Form_Activate();
    // Offers to save a changed table; false when the user asked to save and it did not go through
    // (a ship that no longer exists leaves nothing to keep, so the closing goes on).
    bool RClose();

    // State, for the window's readers.
    const GridArray& hdtArray() const { return HDTArray; }
    int rowCount() const { return RowCount; }
    int currentShipID() const { return CurrentShipID; }
    bool isDirty() const { return IsDirty; }
    bool isRowPending() const { return IsRowPending; }
    int editMode() const { return EditMode; }
    QString toolbarMask() const { return ToolbarMask; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Ship selection and persistence.
    void buildUi();
    void Form_Load();
    void OpenShipList();
    // Reads the ship list again, keeping the combo's text; false when it failed (and said so).
    bool reloadShipList();
    void OpenHydrostaticData();
    void dcbShipName_Change();
    void fillTableFromRecordset();
    void showEmptyTable();
    void sendMask(const QString& mask);
    void setStatusHint(const QString& text);
    void closeWindow();
    // Rows are entered only for a ship shown.
    void setEntryEnabled(bool enabled);
    // The shown ship is no longer stored (false when the file cannot tell).
    bool shipGone();
    // Says that the shown ship is gone, so `notDone`; drops it from the list and shows the first
    // ship left.
    void tellShipGone(const QString& notDone);
    void dropMissingShip();
    // Inside the write transaction: the ship's stored rows are still those the window read. They
    // are the rows that a save replaces and a delete removes.
    bool tableAsRead();

    // The entry row.
    void InitEntryGrid();
    void ClearEntryRow();
    void AddEntryRow();
    bool IsEntryRowComplete();
    bool isEntryRowEmpty() const;
    // Every column of the entry row filled, the editor's text counted for its column, and
    // something typed into it that has not been added yet.
    bool entryRowWaiting() const;
    bool IsTMDUnique(const QString& vTMD) const;
    void fgrdInsertHD_EnterCell();
    void fgrdInsertHD_LeaveCell();
    void txtGridTextbox_Validate(bool& cancel);
    bool txtGridTextbox_KeyDown(int key);
    void tdbHDT_KeyDown(int key);
    void tdbHDT_PostEvent(int message);
    void commitEditor();
    void moveEntryColumn(int col);
    void layEditor();
    QStringList entryValues() const;
    void sortTable();

    DataCombo* dcbShipName = nullptr;
    QLineEdit* txtCallSign = nullptr;
    QLineEdit* txtPortOfRegistry = nullptr;
    QLineEdit* txtFlag = nullptr;
    QLineEdit* txtOfficialNo = nullptr;
    QLineEdit* txtIMONo = nullptr;
    DataGrid* tdbHDT = nullptr;
    FlexGrid* fgrdInsertHD = nullptr;
    QLineEdit* txtGridTextbox = nullptr;
    QStatusBar* sbHDT = nullptr;
    QLabel* sbHDTPanel1 = nullptr;
    QLabel* vxpHDT = nullptr;

    Recordset rsShip;
    Recordset rsHDT;
    int CurrentShipID = 0;
    GridArray HDTArray;
    int RowCount = 0;
    bool IsDirty = false;
    bool IsCellChanged = false;
    bool IsRowPending = false;
    int EditMode = 0;
    int EditedRow = -1;
    bool IsOpening = false;
    QString ToolbarMask;
    bool m_unloaded = false;
    bool m_revertingShip = false;
    bool m_savingBeforeShipChange = false;
    bool m_centred = false;
};

}  // namespace hg
