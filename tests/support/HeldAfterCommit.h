#pragma once

#include <sqlite3.h>

#include <QSqlDriver>
#include <memory>

#include "Connection.h"
#include "OtherProgram.h"

namespace hg::test {

// What a window adds to its notice of a stored write whose list it could not read back while the
// file is held.
inline const QString kListNotReadAgain = QStringLiteral(
    "\n\nThe list could not be read again to show it; it is read again at your next command.\n\n"
    "The database is busy in another program: close it there, or wait, and try again.");

// Another program takes the whole file (BEGIN EXCLUSIVE) the moment the first write on
// `writer` has committed, so that whatever the window reads next is refused as busy while the
// write itself is stored. Released by release() or at its end.
class HeldAfterCommit {
public:
    HeldAfterCommit(Connection& writer, const QString& file) : m_file(file)
    {
        m_handle = *static_cast<sqlite3* const*>(writer.database().driver()->handle().constData());
        sqlite3_trace_v2(m_handle, SQLITE_TRACE_PROFILE, &HeldAfterCommit::onStatementDone, this);
    }
    ~HeldAfterCommit()
    {
        sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
        release();
    }
    HeldAfterCommit(const HeldAfterCommit&) = delete;
    HeldAfterCommit& operator=(const HeldAfterCommit&) = delete;

    bool held() const { return m_other != nullptr; }
    void release() { m_other.reset(); }

private:
    static int onStatementDone(unsigned, void* self, void* statement, void*)
    {
        auto* me = static_cast<HeldAfterCommit*>(self);
        auto* stmt = static_cast<sqlite3_stmt*>(statement);
        if (me->m_done) return 0;
        if (!sqlite3_stmt_readonly(stmt)) me->m_wrote = true;
        // Written and no transaction left open: the write is on file.
        if (me->m_wrote && sqlite3_get_autocommit(sqlite3_db_handle(stmt))) {
            me->m_done = true;
            me->m_other = std::make_unique<OtherProgram>(me->m_file);
            me->m_other->exec(QStringLiteral("BEGIN EXCLUSIVE"));
        }
        return 0;
    }

    QString m_file;
    sqlite3* m_handle = nullptr;
    std::unique_ptr<OtherProgram> m_other;
    bool m_wrote = false;
    bool m_done = false;
};

}  // namespace hg::test
