#pragma once

#include <QString>
#include <QVariant>

namespace hg {

class clsDraft;
class clsShip;
class Recordset;

// What a survey window holds for its report. The drafts' deductions lists and the port list are
// walked while the report is filled, so they are not const.
struct SurveyReportValues {
    const clsShip& objShip;
    clsDraft& oInitDraft;
    clsDraft& oDailyDraft;  // never printed; only asked whether it is stored or changed
    clsDraft& oFinalDraft;
    Recordset& rsPort;      // every row of Port
    QString voyageText;     // shown in dcbVoyageID
    QString portText;       // shown in dcbPort
    QVariant portID;        // bound value of dcbPort
    QString cargoText;      // txtCargo
};

}  // namespace hg
