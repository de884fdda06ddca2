#pragma once

#include <QFile>
#include <QString>
#include <functional>
#include <memory>

#include "Connection.h"
#include "OtherProgram.h"
#include "Recordset.h"

namespace hg::test {

// The causes for which a database refuses a write, as a window meets them, with their plain words.
enum class Refusal { ReadOnly, DiskFull, Busy, Moved };

struct RefusalCase {
    const char* name;
    Refusal refusal;
    QString words;
};

inline const RefusalCase kRefusals[] = {
    {"read-only", Refusal::ReadOnly, QStringLiteral("The database file is read-only: nothing can be written to it.")},
    {"disk full", Refusal::DiskFull, QStringLiteral("The disk that holds the database is full.")},
    {"busy", Refusal::Busy,
     QStringLiteral("The database is busy in another program: close it there, or wait, and try again.")},
    {"moved", Refusal::Moved,
     QStringLiteral("The database file has been moved, replaced or deleted since it was opened, so nothing can be written "
                    "where it was. Close HullGaugeVex and start it again once the file is in its place.")},
};

// Imposes a refusal on the connection a window writes through, until lifted (or its end). The
// disk is full at the file's present size, which refuses only a write that needs one more page:
// the caller makes sure the write does (a long text, a full table).
class ImposedRefusal {
public:
    ImposedRefusal(Refusal refusal, Connection& writer, const QString& file)
        : m_refusal(refusal), m_writer(writer), m_file(file)
    {
        switch (refusal) {
        case Refusal::ReadOnly:
            writer.execute(QStringLiteral("PRAGMA query_only = 1"));
            break;
        case Refusal::DiskFull:
            writer.execute(QStringLiteral("PRAGMA max_page_count = %1").arg(pageCount(writer)));
            break;
        case Refusal::Busy:
            m_other = std::make_unique<OtherProgram>(file);
            m_other->exec(QStringLiteral("BEGIN IMMEDIATE"));
            break;
        case Refusal::Moved:
            QFile::rename(file, movedName());
            break;
        }
    }
    ~ImposedRefusal() { lift(); }
    ImposedRefusal(const ImposedRefusal&) = delete;
    ImposedRefusal& operator=(const ImposedRefusal&) = delete;

    void lift()
    {
        if (m_lifted) return;
        m_lifted = true;
        switch (m_refusal) {
        case Refusal::ReadOnly:
            if (m_writer.isOpen()) m_writer.execute(QStringLiteral("PRAGMA query_only = 0"));
            break;
        case Refusal::DiskFull:
            if (m_writer.isOpen()) m_writer.execute(QStringLiteral("PRAGMA max_page_count = 1073741823"));
            break;
        case Refusal::Busy:
            m_other.reset();
            break;
        case Refusal::Moved:
            QFile::rename(movedName(), m_file);
            break;
        }
    }

    static int pageCount(Connection& c)
    {
        Recordset pages;
        pages.open(QStringLiteral("PRAGMA page_count"), c);
        return pages.value(0).toInt();
    }

    // Packs the file and then adds rows through `addRow(i)` until the last page of `table` has
    // fewer than `room` bytes left: a row of `room` bytes or more then needs a new page.
    static void fillUp(Connection& c, const QString& table, int room, const std::function<void(int)>& addRow)
    {
        c.execute(QStringLiteral("VACUUM"));
        for (int i = 0;; ++i) {
            Recordset last;
            last.open(QStringLiteral("SELECT unused FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY pageno DESC LIMIT 1"),
                      c, {table});
            if (last.value(0).toInt() < room) return;
            addRow(i);
        }
    }

private:
    QString movedName() const { return m_file + QStringLiteral(".moved"); }

    Refusal m_refusal;
    Connection& m_writer;
    QString m_file;
    std::unique_ptr<OtherProgram> m_other;
    bool m_lifted = false;
};

}  // namespace hg::test
