#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>

#include "Decimal.h"
#include "NumericRule.h"
#include "Recordset.h"
#include "RowAsRead.h"

class QComboBox;
class QLineEdit;

namespace hg {

class DataCombo;
class TypingCombo;
class PanelStatusBar;
class XPCaption;

// The ship particulars window: browses, enters, changes and deletes the rows of table Ship.
class frmShipParticulars : public QWidget {
    Q_OBJECT
public:
    explicit frmShipParticulars(QWidget* parent = nullptr);
    ~frmShipParticulars() override;

    // Commands of the main window.
    Q_INVOKABLE int RNew();
    Q_INVOKABLE int RSave();
    Q_INVOKABLE int RDelete();
    Q_INVOKABLE void Form_Activate();

    // 1 when the ship row was written, status::kShipWriteFailed when writing failed (shows nothing).
    int Save();

    // Window state, read by the tests.
    int IsExistingRecord() const { return m_isExistingRecord; }
    // A field or the ship name was changed by the user.
    bool IsDirty() const { return hasChanges(); }
    bool IsFilling() const { return m_isFilling; }
    QString ToolbarMask() const { return m_toolbarMask; }
    QString ValidationMsg() const { return m_validationMsg; }
    // ShipID of the current row of rsShip; invalid when there is none.
    QVariant currentShipId() const;

    bool ValidateAllFields();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // One row of the numeric field table: the box, its rule and its range message.
    struct NumericField {
        QLineEdit* field;
        NumericRule rule;
        QString message;
    };

    void buildControls();
    void Form_Load();
    void InitShipForm();
    void FillShipNames();
    void ShowShipRecord();
    void ClearFields();
    bool CheckRequiredFields();
    // Before a save asked for by New or closing: the focused field's rule, then the required
    // fields, each refusal with its message. True when the ship may be saved.
    bool checkedForSave();
    void cmbShipName_Click(int index);
    void fieldChanged();
    void nameEdited(const QString& text);
    bool hasChanges() const { return m_isDirty || m_isNameDirty; }
    void clearChanges();
    // The changes of the ship shown before a pick: saved, dropped or kept as the user answers.
    // False when the pick must not go on (Cancel, or a save that did not go through).
    bool settleChangesBeforePick();
    // Puts the ship shown and its typed name back into the name combo after a pick was refused.
    void restoreShownName();
    void sendMask(const QString& mask);
    // Makes the ship with `shipId` the current row; false when it is gone.
    bool locateShip(const QVariant& shipId);
    // The save failure notice under `title`, with the failure's plain cause when there is one.
    void saveFailedNotice(const QString& title, const QString& cause);
    // A write of the ship shown reached no row: it has been changed or deleted since it was
    // shown; what was not done and what to do.
    QString shipChangedWords(const QString& notDone);
    // A relation refused the ship: when its port of registry is gone, the port list shows the
    // ports as stored and the words say so; empty otherwise.
    QString portGoneWords();
    // Save, then the list again with the saved ship as the current row, and `done` (none when empty);
    // on a failed write its notice is shown.
    int saveAndRelist(const QString& done);
    // After a write whose list could not be read back: the ships are read again and the ship
    // saved last is the row as read (throws when they still cannot be read); quietly, the
    // typed name is kept and a failure waits for the next command.
    void readShipsIfStale();
    void readShipsIfStaleQuietly();
    // After another program changed or deleted the ship shown: the list shows the ships as
    // stored, the fields keep what they hold.
    void showStoredShips();

    // The validate event of a numeric box.
    void validateField(const NumericField& rule, bool& cancel);
    // The numeric boxes' rules and their validate events.
    void initValidation();

    TypingCombo* cmbShipName = nullptr;
    DataCombo* dcbPortOfRegistry = nullptr;
    QLineEdit* txtCallSign = nullptr;
    QLineEdit* txtFlag = nullptr;
    QLineEdit* txtOfficialNo = nullptr;
    QLineEdit* txtIMONo = nullptr;
    QLineEdit* txtSummerDraft = nullptr;
    QLineEdit* txtSummerDeadweight = nullptr;
    QLineEdit* txtGrossTonnage = nullptr;
    QLineEdit* txtNetTonnage = nullptr;
    QLineEdit* txtLBP = nullptr;
    QLineEdit* txtLOA = nullptr;
    QLineEdit* txtBreadth = nullptr;
    QLineEdit* txtFwdX = nullptr;
    QLineEdit* txtMidX = nullptr;
    QLineEdit* txtAftX = nullptr;
    QLineEdit* txtLightShip = nullptr;
    PanelStatusBar* sb1 = nullptr;
    XPCaption* VXP_ShipPart = nullptr;

    Recordset rsShip;
    Recordset rsPort;
    int m_isExistingRecord = 0;
    bool m_isDirty = false;      // a field other than the name was changed
    bool m_isNameDirty = false;  // the ship name was typed
    QString m_typedName;
    QString m_saveFailure;       // plain cause of the last failed Save
    bool m_isFilling = false;
    bool m_unloaded = false;
    bool m_centered = false;
    QString m_validationMsg;
    QString m_toolbarMask;
    QVariant m_savedShipId;  // ShipID of the row the last Save wrote
    bool m_shipsStale = false;  // a write is stored that rsShip and the name list do not show yet
    // The ship row as it was read when shown or saved: Save and Delete change only that row, and
    // only while it is stored so.
    RowAsRead m_shownRow;
    QList<NumericField> m_rules;  // in the order ValidateAllFields runs them
};

}  // namespace hg
