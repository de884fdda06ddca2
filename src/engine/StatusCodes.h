#pragma once

#include <QtGlobal>

#include "ChangedElsewhere.h"
#include "DbError.h"

// Status codes of the survey engine and of the windows' commands. 1 is done; each failure has its
// own fixed number, which the failure message's title carries where it names one.
namespace hg::status {

constexpr qint32 kDone = 1;

// clsShip::SetShip
constexpr qint32 kShipFailed = 0;

// clsDraft::Calculate
constexpr qint32 kCalculated = 0;
constexpr qint32 kCalculationFailed = 10057;
constexpr qint32 kListCorrectionFailed = 10058;

// clsDraft persistence
constexpr qint32 kDeleteFailed = 10000;
constexpr qint32 kNoStoredDraft = 10001;
constexpr qint32 kFetchFailed = 10002;
constexpr qint32 kSaveFailed = 10003;
// The survey or draft on file is no longer the one the window read: it has been changed or deleted.
constexpr qint32 kChangedElsewhere = ChangedElsewhere::kNumber;
// A new Initial or Final draft of a survey that has one on file already (a survey holds one of each).
constexpr qint32 kDraftTypeOnFile = 10022;
constexpr qint32 kDuplicateDraft = dberr::kGeneralFailure;  // 0x80004005: the database refused the row

// clsHydrostaticData
constexpr qint32 kTableEmpty = 10009;         // returned by GetMaxTMD in place of a draft
constexpr qint32 kNoHydrostaticRows = 10010;
constexpr qint32 kReadingRowsFailed = 10011;
constexpr qint32 kAboveTable = 10012;         // no row at or above the draft
constexpr qint32 kBelowTable = 10013;         // no row at or below the draft
constexpr qint32 kPlus50BeyondTable = 10091;  // draft + 0.5 m cannot be bracketed
constexpr qint32 kMinus50BelowTable = 10092;  // draft - 0.5 m cannot be bracketed

// Title number of the ship record's failure message.
constexpr qint32 kShipReadMessage = 10105;

// The survey windows' save
constexpr qint32 kNothingToSave = 10020;
constexpr qint32 kDuplicateSurvey = 10064;   // the database refused the survey row: same ship, voyage and port
constexpr qint32 kSurveyWriteFailed = 10004;  // any other failure of the survey's write

// The port and deduction item windows
constexpr qint32 kRecordSaveFailed = 10016;
constexpr qint32 kRecordDeleteFailed = 10017;

// The ship window
constexpr qint32 kShipWriteFailed = 10088;  // the ship row was not written
constexpr qint32 kShipSaveFailed = 10007;   // RSave failed otherwise
constexpr qint32 kShipCommandFailed = 10008;  // RNew or RDelete failed

}  // namespace hg::status
