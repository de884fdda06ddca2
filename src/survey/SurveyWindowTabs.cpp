// The tab switch and the emptying of the read-only fields of a survey window.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include "DataCombo.h"
#include "FlexGrid.h"
#include "MsgBox.h"
#include "SurveyWindow.h"

namespace hg {

// Moves the survey window between its Initial, Daily and Final tabs and empties the computed
// figures. The tabs share one set of boxes, so a switch stores the entries of the tab being left
// in its draft, then sets which controls are shown and enabled, and loads the new tab's draft
// last. The handler does nothing while m_IsFilling is set.
void SurveyWindow::setTabsAvailable(bool available)
{
    // Qt picks another tab itself when the current one is disabled, so the move to Initial comes
    // first.
    if (!available && currentTab() != kInitialTab) selectTabFilling(kInitialTab);
    sstHullGauge->setTabEnabled(kDailyTab, available);
    sstHullGauge->setTabEnabled(kFinalTab, available);
}

void SurveyWindow::selectTabFilling(int tabIndex)
{
    const Filling filling(*this);
    sstHullGauge->setCurrentIndex(tabIndex);
}

void SurveyWindow::sstHullGauge_Click(int previousTab)
{
    if (m_IsFilling) return;
    try {
        const qint16 left = draftTypeOfTab(previousTab);
        // The bar already stands on the new tab here, so the draft to store comes from
        // previousTab. Storing after LoadDraft would put the new tab's figures into the old draft.
        if (left >= 0) UpdateDraftFromForm(left);

        const qint16 type = currentDraftType();
        const bool initial = type == kInitial;
        const bool daily = type == kDaily;
        const bool final = type == kFinal;
        if (initial) sendMask(QStringLiteral("111111111"));
        cmdNewDailyDraft->setVisible(daily);
        dcbShip->setEnabled(initial);
        dcbVoyageID->setEnabled(initial);
        dcbPort->setEnabled(initial);
        txtCargo->setEnabled(initial);
        dcbDate->setEnabled(daily);
        cmbTime->setEnabled(daily);
        chkInitListCorrection->setVisible(initial);
        chkDailyListCorrection->setVisible(daily);
        chkFinalListCorrection->setVisible(final);
        showKindFrames(currentTab());
        fgrdResult->setVisible(!daily);
        cmdGetDrafts->setVisible(!final);

        if (initial) {
            LoadDraft(kInitial);
        } else if (daily) {
            if (m_oDailyDraft.HasRecord() || m_oDailyDraft.ToSave()) {
                sendMask(QStringLiteral("111101111"));
                cmdNewDailyDraft->setEnabled(true);
                InitTimeDataCombo();
            } else {
                // No daily draft is held or waiting to be saved, so a new one is begun before the
                // lists and boxes are filled.
                cmdNewDailyDraft->setEnabled(false);
                NewDailyDraft();
                sendMask(QStringLiteral("111101011"));
            }
            // The dates of a survey just reopened or fetched are listed as well.
            InitDateDataCombo();
            LoadDraft(kDaily);
        } else if (final) {
            sendMask(m_oFinalDraft.HasRecord() || m_oFinalDraft.ToSave() ? QStringLiteral("111111111")
                                                                          : QStringLiteral("111111011"));
            cmdNewDailyDraft->hide();
            LoadDraft(kFinal);
        }
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("frmHullGauge::sstHullGauge_Click"), vbOKOnly, title());
        return;
    }
    txtDensity->setFocus(Qt::OtherFocusReason);
}

QList<QLineEdit*> SurveyWindow::lockedBoxes() const
{
    // The line edit inside an editable combo box is also found by findChildren; its parent is the
    // combo, which is how it is left out.
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (box->isReadOnly() && !qobject_cast<QComboBox*>(box->parentWidget())) boxes.append(box);
    return boxes;
}

void SurveyWindow::ClearReadOnly()
{
    const qint16 type = currentDraftType();
    if (type >= 0) listCorrectionBox(type)->setChecked(false);
    clearFiguresOnShow();
    InitializeAllGrids(false);
}

}  // namespace hg
