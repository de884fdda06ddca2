#pragma once

#include <QVariant>
#include <QWidget>

#include "DataControl.h"

namespace hg {
class DataList;
}

// What the port and deduction-item windows share: a data control whose rows a data-bound list
// shows, one row picked from the list at a time, the picked row saved or deleted, and the window's
// part in the main window's toolbar and hint protocol.
class DataListWindow : public QWidget {
    Q_OBJECT
public:
    // How a window names its rows: the masks it sends and the columns it works by.
    struct Setup {
        QString newMask;        // opening, New, after a deletion
        QString pickedMask;     // a row picked in the list
        QString keyColumn;      // the list's bound column
        QString listField;      // what the list shows
        QString sortColumn;     // the order after a deletion
        QString missingRow;     // why a picked row can no longer be written
        QString pickedRow;      // the picked row, as the user is told of it ("this port")
        QString pickAgain;      // what to do when it has been changed since it was shown
        // Asked before typed changes would be dropped (another pick, closing); none: not asked.
        QString unsavedQuestion = QString();
    };

    // Commands of the main window. Each returns 1 when done, 0 when the user stopped it or there
    // was nothing to do, or the window's failure number.
    Q_INVOKABLE virtual int RNew() = 0;
    Q_INVOKABLE virtual int RSave() = 0;
    Q_INVOKABLE virtual int RDelete() = 0;
    Q_INVOKABLE void Form_Activate();

    int EditMode() const { return m_editMode; }
    QString ToolbarMask() const { return m_toolbarMask; }

protected:
    DataListWindow(Setup setup, hg::DataControl& control, QWidget* parent);

    // Fills the boxes from the picked row, writes the boxes into the row being saved, empties them.
    virtual void showRow(hg::Recordset& rs) = 0;
    virtual void writeRow(hg::Recordset& rs) = 0;
    virtual void clearBoxes() = 0;
    // The texts of the boxes, to tell typed changes from the row shown.
    virtual QStringList boxTexts() const { return {}; }
    // The window's own check before a row is written; it says what is missing.
    virtual bool readyToSave() { return true; }

    // Opens the data control on `recordSource` and fills the list from it. Throws DbError.
    void openDataControl(hg::DataList* list, const QString& recordSource);
    // The list's click: searches the data control for the list's bound value and shows that row.
    void pickListedRow();

    // The data control the window reads and writes through, on a connection of its own.
    hg::DataControl& dataControl() { return m_control; }
    void setMask(const QString& mask);
    void setHint(const QString& hint);
    // New mode: Save adds, Delete has nothing picked, and the list shows no pick.
    void leaveEditMode();
    void startNew();

    // The save question for the current mode; the answer.
    int askSave();
    // Cancel at the save question: a change pending in the recordset is dropped.
    void cancelPendingChange();
    // Yes at the save question: adds or updates the row, refills the list, empties the boxes and
    // says so. Returns 1. Throws on failure.
    int writeAndRefill();
    // A failed save: no refused row is left pending; the failure notice; its number. Call it
    // inside the handler of the failure, whose plain cause the notice names.
    int saveFailed();
    // Deletes the picked row after the question; the notice, the new mode and mask. Returns 1
    // when deleted, 0 when nothing was picked or the answer was No, or the failure number.
    int deletePicked(const QString& nothingPicked, const QString& question, int defaultButton);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void Form_Unload();

    static const QString kTitle;
    static const QString kContactUs;
    static const QString kDeleteHint;

    qint32 m_editMode = 0;

private:
    // Moves the recordset to the picked row; throws when it is gone.
    void moveToPicked();
    // After the picked row was changed or deleted since it was shown: the list shows the rows as
    // stored, nothing is picked, the boxes keep what they hold. The words to tell the user of the
    // save or delete that did not go through.
    QString showStoredRows(bool saving);
    // The boxes as shown from a row, or emptied; what is typed afterwards is a change.
    void rememberShown();
    // Typed changes about to be dropped: saved, dropped or kept as the user answers. False when
    // what was about to drop them must not go on.
    bool settleTypedChanges();
    // The list shows the row shown in the boxes again, or no row in new mode.
    void restoreListPick();
    // After a write whose rows could not be read back: the rows and the list are read again
    // (throws when they still cannot be); quietly keeps them as they are.
    void readListIfStale();
    void readListIfStaleQuietly();

    Setup m_setup;
    hg::DataControl& m_control;
    hg::DataList* m_list = nullptr;
    QString m_toolbarMask;
    // Key of the row picked in the list and shown; Delete acts on nothing else.
    QVariant m_pickedId;
    QStringList m_shownTexts;
    // A write is stored that the recordset and the list do not show yet.
    bool m_listStale = false;
    bool m_centred = false;
    bool m_unloaded = false;
};
