/*
 * Lets the user keep a list of item names, with the picked one in a text box. Clicks, Enter and
 * Delete are turned here into pickListedRow(), RSave() and RDelete(), while the picking, asking,
 * writing and deleting themselves are left to the base class DataListWindow. The overrides
 * showRow(), writeRow(), clearBoxes(), boxTexts() and readyToSave() tie that general work to the
 * one box and the ItemName field. buildControls() has to run before Form_Load(), which fills the
 * list created there.
 */
#include "frmDeductionMaster.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QVBoxLayout>

#include "DataList.h"
#include "MsgBox.h"
#include "TextFromStart.h"
#include "XPCaption.h"

using namespace hg;

namespace {

const QString kNewMask = QStringLiteral("011111011");
// eventFilter() chooses between these two when the box gets the focus: this one while the box is
// blank, the next one when it holds a name.
const QString kTypeHint = QStringLiteral("Type the new Item name and press Enter to save it");
const QString kUpdateHint = QStringLiteral("You can update the Item name and press Enter to store it");

}  // namespace

frmDeductionMaster::frmDeductionMaster(QWidget* parent)
    : DataListWindow({kNewMask, QStringLiteral("111111111"), QStringLiteral("ItemID"), QStringLiteral("ItemName"),
                      QStringLiteral("ItemName"), QStringLiteral("The picked item is no longer in the list."),
                      QStringLiteral("this item"), QStringLiteral("Please pick the item in the list again."),
                      QStringLiteral("Save changes to the current item ?")},
                     adcDeductionMaster, parent)
{
    setObjectName(QStringLiteral("frmDeductionMaster"));
    setWindowTitle(QStringLiteral("Deductables Master"));
    buildControls();
    TextFromStart::watchAll(this);
    Form_Load();
}

frmDeductionMaster::~frmDeductionMaster() = default;

void frmDeductionMaster::buildControls()
{
    VXP_DeductionMaster = new XPCaption(QStringLiteral("Deductables Master"), this);
    VXP_DeductionMaster->setObjectName(QStringLiteral("VXP_DeductionMaster"));

    auto* heading = new QLabel(QStringLiteral("Add/Edit or Delete Items"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    auto* items = new QGroupBox(QStringLiteral("Item Names"), this);
    dlstItemMaster = new DataList(items);
    dlstItemMaster->setObjectName(QStringLiteral("dlstItemMaster"));
    auto* itemsLayout = new QVBoxLayout(items);
    itemsLayout->addWidget(dlstItemMaster);

    txtItemName = new QLineEdit(this);
    txtItemName->setObjectName(QStringLiteral("txtItemName"));
    auto* itemRow = new QHBoxLayout;
    itemRow->addWidget(new QLabel(QStringLiteral("Item Name:"), this));
    itemRow->addWidget(txtItemName, 1);

    auto* legend = new QGroupBox(QStringLiteral("Legend"), this);
    auto* legendLayout = new QVBoxLayout(legend);
    for (const char* line : {"Press Ctrl-N : To add a new record", "Press Ctrl-S : To save a record",
                             "Press Del : To delete a record", "Press Ctrl-P : To print a record",
                             "Press Ctrl-F4 : To close this form"})
        legendLayout->addWidget(new QLabel(QString::fromLatin1(line), legend));

    sb1 = new QStatusBar(this);
    sb1->setObjectName(QStringLiteral("sb1"));
    sb1->setSizeGripEnabled(false);
    sb1->addWidget(new QLabel(QStringLiteral("Use the icons on the toolbar for adding/editing or deleting Items"), sb1), 1);

    auto* right = new QVBoxLayout;
    right->addLayout(itemRow);
    right->addStretch(1);
    right->addWidget(legend);
    auto* body = new QHBoxLayout;
    body->addWidget(items, 2);
    body->addLayout(right, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(VXP_DeductionMaster);
    layout->addWidget(heading);
    layout->addLayout(body, 1);
    layout->addWidget(sb1);
    resize(560, 340);

    setTabOrder(dlstItemMaster, txtItemName);
    setTabOrder(txtItemName, dlstItemMaster);
    // The filter sees the keys of both controls before they do, which is how Enter and Delete get
    // their meaning in this window.
    txtItemName->installEventFilter(this);
    dlstItemMaster->installEventFilter(this);
    // Delete pressed with no control focused reaches the window itself.
    setFocusPolicy(Qt::ClickFocus);
    // The window is not on screen yet; Qt remembers the box and gives it the focus once the window
    // is shown and active.
    txtItemName->setFocus();

    // Both signals are needed: a click on the row that is already current changes no row, and the
    // arrow keys make no click. A click on another row emits both, so pickListedRow() then runs
    // twice for it.
    connect(dlstItemMaster, &QListWidget::itemClicked, this, [this] { dlstItemMaster_Click(); });
    connect(dlstItemMaster, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list has no current row, for instance once it is emptied; there
        // is nothing to pick then.
        if (row >= 0) dlstItemMaster_Click();
    });
}

void frmDeductionMaster::Form_Load()
{
    // A failure here ends the opening quietly; the window stays with what was set up.
    try {
        openDataControl(dlstItemMaster, QStringLiteral("DeductionMaster"));
        setHint(kTypeHint);
        // Set after the list is opened, so the window starts out ready for a new name.
        m_editMode = 0;
        setMask(kNewMask);
    } catch (...) {
    }
}

void frmDeductionMaster::clearBoxes() { txtItemName->clear(); }

// As Save would store it: blanks around the name are no change.
QStringList frmDeductionMaster::boxTexts() const { return {txtItemName->text().trimmed()}; }

// RSave() asks this before its question, so nobody has to confirm a save that a blank name would
// stop. A name of spaces counts as blank.
bool frmDeductionMaster::readyToSave()
{
    if (!txtItemName->text().trimmed().isEmpty()) return true;
    MsgBox(QStringLiteral("Please enter item name"), vbExclamation + vbOKOnly, kTitle);
    return false;
}

// Enter in the box and Delete in the list are used up here by returning true. Everything else, the
// focus events included, still goes to the base class and then to the control.
bool frmDeductionMaster::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == dlstItemMaster)
            setHint(kDeleteHint);
        else if (watched == txtItemName)
            setHint(txtItemName->text().trimmed().isEmpty() ? kTypeHint : kUpdateHint);
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == txtItemName) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                RSave();
                return true;
            }
            // The box still gets its Delete afterwards, as it would erase a character. While a new
            // name is typed nothing is picked, so the key only edits the text.
            if (key->key() == Qt::Key_Delete && EditMode() == 1) RDelete();
        } else if (watched == dlstItemMaster && key->key() == Qt::Key_Delete) {
            // Passed on instead, a Delete the list has no use for could travel up to
            // keyPressEvent() and start a second deletion.
            RDelete();
            return true;
        }
    }
    return DataListWindow::eventFilter(watched, event);
}

void frmDeductionMaster::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        RDelete();
        return;
    }
    DataListWindow::keyPressEvent(event);
}

void frmDeductionMaster::dlstItemMaster_Click() { pickListedRow(); }

void frmDeductionMaster::showRow(Recordset& rs) { txtItemName->setText(rs.text(QStringLiteral("ItemName"))); }

// Trimmed in the same way as in boxTexts(), so the stored name and the one compared for changes
// agree: "  Rope " is stored as "Rope".
void frmDeductionMaster::writeRow(Recordset& rs) { rs.setValue(QStringLiteral("ItemName"), txtItemName->text().trimmed()); }

int frmDeductionMaster::RNew()
{
    startNew();
    // The focus moves after startNew(), so the hint set on FocusIn is chosen from the box as
    // startNew() left it.
    txtItemName->setFocus();
    return 1;
}

// Returns 1 when the item was written and 0 when it was not; after an exception the result is that
// of saveFailed(). A blank name and Cancel both leave the edit mode.
int frmDeductionMaster::RSave()
{
    try {
        if (!readyToSave()) {
            leaveEditMode();
            return 0;
        }
        const int answer = askSave();
        // No leaves the edit mode and the typed name as they are, so the user can go on typing.
        if (answer == vbNo) return 0;
        if (answer == vbCancel) {
            cancelPendingChange();
            leaveEditMode();
            return 0;
        }
        // An exception here skips leaveEditMode() and ends in saveFailed().
        writeAndRefill();
        leaveEditMode();
        return 1;
    } catch (...) {
        return saveFailed();
    }
}

// Delete in the list, Delete in the box while a picked item is edited, and Delete in the window
// itself all end here. vbDefaultButton1 makes the first button of the question the one that Enter
// presses.
int frmDeductionMaster::RDelete()
{
    return deletePicked(QStringLiteral("Please select the item to delete in the list."),
                        QStringLiteral("Are you sure to delete the current record ?"), vbDefaultButton1);
}
