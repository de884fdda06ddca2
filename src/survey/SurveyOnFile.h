#pragma once

#include <QSet>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <optional>

#include "Recordset.h"

namespace hg {

class clsDraft;

// What a survey window may take to be on file, and the rules for writing over it: the survey's
// DraftParticulars row as it was last read or written here, the daily drafts known to belong to
// it, the checks before a save or delete, and the header write. Knows no widget: the window
// passes what it shows. Reads and writes go to the shared connection.
class SurveyOnFile {
public:
    // The header of a survey as it is written (ShipID, VoyageID, PortID, Cargo).
    struct Header {
        QVariant shipId;
        QString voyageId;
        QVariant portId;
        QString cargo;
    };

    // The IsLoading value of the surveys of this window's kind; asked once the kind is known.
    void setLoading(bool loading) { m_loading = loading; }
    bool loading() const { return m_loading; }

    // ---- the survey row as read ----
    Recordset& row() { return m_row; }
    const Recordset& row() const { return m_row; }
    // The row as read has a current row.
    bool hasCurrentRow() const;
    // The row as read becomes `row` (a survey fetched, or written and committed).
    void replaceRow(Recordset&& row);
    // The header on show is of one survey and the drafts partly of another: no save or delete
    // may go on as if this survey had been read, until a fetch goes through.
    void forgetSurveyRow();
    // The survey `recordId` is stored (`hasParticulars`), or its row was read without its
    // drafts: the row on file is the one shown in the header.
    bool holdsSurveyRow(bool hasParticulars, qint32 recordId) const;
    // The survey's row of this kind as it is on file now.
    Recordset readSurveyRow(qint32 recordId) const;
    // The survey's row is on file as read (throws DbError when the file cannot be read).
    bool surveyRowAsRead(qint32 recordId) const;
    // The survey's row as read is gone, or another survey holds its number (throws DbError).
    bool deletedSinceRead(qint32 recordId) const;
    // The row as read holds another constant than `written`.
    bool storedConstantDiffers(const QVariant& written) const;
    // The IsLoading value of the survey on file with this ship, voyage and port; none when there
    // is none (throws DbError).
    static std::optional<bool> loadingOfSurveyWith(const QVariant& shipId, const QString& voyageId,
                                                   const QVariant& portId);

    // ---- writing ----
    // The RecordID of a new survey: one past the largest on file of either kind and past
    // `largestShown`, a number some window still shows as stored. 0 when the file could not be
    // read (the failure is shown, under "clsDraft::GetNewRecordID").
    static qint32 GetNewRecordID(qint32 largestShown);
    // Writes the header over the row as read when `onFile`, or else as a new survey numbered
    // `newRecordId` (GetNewRecordID's); `constant` is the Constant column written. Returns the
    // RecordID written; throws when no row was written (a row not on file, no number drawn).
    qint32 writeSurveyHeader(bool onFile, const Header& header, const QVariant& constant, qint32 newRecordId = 0) const;
    // Deletes the survey row (of this kind) whose Initial draft was never stored; throws on failure.
    void deleteSurveyWithoutInitialDraft(qint32 recordId) const;

    // ---- drafts ----
    // A stored draft was read under the survey `recordId`; a new one belongs to any.
    static bool underSurvey(const clsDraft& draft, qint32 recordId);
    // What deleting `draft` takes is on file as read: the survey row (when `surveyOnFile`), every
    // draft of `shown` it takes, and for the Initial draft (the whole survey) no daily draft
    // beyond those known. Throws DbError when the file cannot be read.
    bool deletableAsRead(qint32 recordId, bool surveyOnFile, const clsDraft& draft,
                         std::initializer_list<clsDraft*> shown) const;

    // ---- daily drafts known ----
    // The DraftIDs of the daily drafts on file of the survey (throws DbError).
    static QSet<qint32> dailyDraftsOnFile(qint32 recordId);
    // Reads which daily drafts the survey has; false (and none known) when the file refused.
    bool readDailyDraftsKnown(qint32 recordId);
    // The survey on file has no daily draft beyond those known (throws DbError).
    bool onlyKnownDailyDrafts(qint32 recordId) const;
    void knowDailyDraft(qint32 draftId) { m_dailyDraftsKnown.insert(draftId); }
    void forgetDailyDraft(qint32 draftId) { m_dailyDraftsKnown.remove(draftId); }
    void forgetDailyDrafts() { m_dailyDraftsKnown.clear(); }

private:
    bool m_loading = true;
    Recordset m_row;
    // Deleting the survey takes no daily draft another program added since it was read.
    QSet<qint32> m_dailyDraftsKnown;
};

}  // namespace hg
