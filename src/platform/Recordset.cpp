/*
 * Runs a query, copies its whole result into one flat vector of cells, and serves navigation,
 * search, filter, sort and editing from that copy. Stored rows keep their index until the next
 * fetch: filter, sort and delete work through deleted marks and a view, a list of storage indices,
 * and the position is an index into that view. Edits change the cells in place and stay pending
 * until update; moves, finds, filters and sorts finish a pending edit first. With a write
 * connection set, changes and deletes also go to the table, matching the row by the values it held
 * when read.
 */
#include "Recordset.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>

#include "ChangedElsewhere.h"
#include "Connection.h"
#include "DbError.h"
#include "RowAsRead.h"

namespace hg {

namespace {

[[noreturn]] void noCurrentRecord()
{
    throw DbError(dberr::kNoCurrentRecord,
                  QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
}

[[noreturn]] void closedObject()
{
    throw DbError(dberr::kObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
}

// Doubles the quotes inside a name so that it stays one SQL identifier: a"b becomes "a""b".
QString quoted(const QString& identifier)
{
    QString s = identifier;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

bool isIntegral(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool isNumeric(const QVariant& v)
{
    return isIntegral(v) || v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float ||
           v.metaType() == QMetaType::fromType<Decimal>();
}

// A number and a value that is no number are not comparable.
OptDecimal comparableDecimal(const QVariant& v)
{
    try {
        return decimalOf(v);
    } catch (const DecimalError&) {
        return std::nullopt;
    }
}

template <typename T>
int cmp3(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

// Tries the exact integer comparison first, then doubles, then decimals, and text last. The result
// is also 0 when the values cannot be compared, so a caller must look at comparable before taking
// 0 as equal.
int compareValues(const QVariant& a, const QVariant& b, bool* comparable)
{
    *comparable = false;
    if (a.isNull() || b.isNull() || !a.isValid() || !b.isValid()) return 0;
    if (isIntegral(a) && isIntegral(b)) {
        *comparable = true;
        return cmp3(a.toLongLong(), b.toLongLong());
    }
    const int ta = a.metaType().id();
    const int tb = b.metaType().id();
    if (ta == QMetaType::Double && tb == QMetaType::Double) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        *comparable = true;
        if (x == y) return 0;
        // Doubles closer than their 15 significant digits hold the same stored decimal.
        if (std::fabs(x - y) > 1e-13 * std::max(std::fabs(x), std::fabs(y))) return x < y ? -1 : 1;
    }
    // Two nearly equal doubles also arrive here and are compared by their 15 significant digits:
    // 0.1 + 0.2 and 0.3 differ as doubles, but both read as 0.3 and compare equal. A number
    // against text that is no number ends as not comparable.
    if (isNumeric(a) || isNumeric(b)) {
        const auto x = comparableDecimal(a);
        const auto y = comparableDecimal(b);
        if (!x || !y) return 0;
        *comparable = true;
        return cmp3(*x, *y);
    }
    *comparable = true;
    const int c = QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

Recordset::Recordset() = default;
Recordset::~Recordset() = default;

void Recordset::open(const QString& sql, Connection& connection, const QVariantList& params)
{
    if (m_open) throw DbError(dberr::kObjectOpen, QStringLiteral("Operation is not allowed when the object is open."));
    m_sql = sql;
    m_params = params;
    // Kept for requery, so the connection must still exist when that is called.
    m_connection = &connection;
    m_filterColumn = -1;
    m_filterValue = QVariant();
    m_sortColumn = -1;
    // The recordset counts as open only after the fetch, so a query that throws leaves it closed
    // and open can be called again.
    fetch();
    m_open = true;
}

void Recordset::fetch()
{
    QSqlQuery q(m_connection->database());
    q.setForwardOnly(true);
    if (!q.prepare(m_sql)) throw DbError::fromSql(q.lastError());
    for (int i = 0; i < m_params.size(); ++i) q.bindValue(i, toDbValue(m_params.at(i)));
    if (!q.exec()) throw DbError::fromSql(q.lastError());
    const QSqlRecord rec = q.record();
    // Nothing held is touched before this point, so a requery whose statement fails to prepare or
    // execute keeps its old rows and position.
    m_columns.clear();
    for (int i = 0; i < rec.count(); ++i) m_columns << rec.fieldName(i);
    m_data.clear();
    const int n = static_cast<int>(m_columns.size());
    while (q.next()) {
        // Cells lie row after row: with 3 columns, column 1 of row 2 is at index 2 * 3 + 1 = 7.
        for (int i = 0; i < n; ++i) m_data.push_back(q.value(i));
    }
    // next() returns false both at the end of the rows and on an error; only lastError tells them
    // apart.
    if (q.lastError().isValid()) throw DbError::fromSql(q.lastError());
    // Releases the read lock: the whole result is held here.
    q.finish();
    m_deleted.assign(static_cast<size_t>(rowCount()), 0);
    // A pending edit is dropped here, not written, because the rows it belonged to are gone.
    m_edit = Edit::None;
    rebuildView();
}

// Drops the rows and any pending edit without writing it. The write-back settings stay and apply
// again after the next open.
void Recordset::close()
{
    m_open = false;
    m_columns.clear();
    m_data.clear();
    m_deleted.clear();
    m_view.clear();
    m_pos = 0;
    m_edit = Edit::None;
    m_filterColumn = -1;
    m_sortColumn = -1;
}

void Recordset::requery()
{
    if (!m_open) closedObject();
    fetch();
}

// Lists the storage indices of the rows that are neither deleted nor filtered out, then sorts that
// list. The cells do not move, which keeps bookmarks valid: with row 1 of four deleted, a sort may
// give the view 3, 0, 2.
void Recordset::rebuildView()
{
    m_view.clear();
    m_view.reserve(static_cast<size_t>(rowCount()));
    const int rows = rowCount();
    for (int r = 0; r < rows; ++r) {
        if (m_deleted[static_cast<size_t>(r)]) continue;
        if (m_filterColumn >= 0) {
            bool ok = false;
            // The test of ok is needed because values that cannot be compared also give 0. Null
            // cells therefore never match, and a null filter value hides every row.
            if (compareValues(cell(r, m_filterColumn), m_filterValue, &ok) != 0 || !ok) continue;
        }
        m_view.push_back(r);
    }
    if (m_sortColumn >= 0) {
        const int c = m_sortColumn;
        // The view was filled in storage order, so a stable sort leaves rows with equal keys in
        // the order of the query.
        std::stable_sort(m_view.begin(), m_view.end(), [this, c](int x, int y) {
            const QVariant& a = cell(x, c);
            const QVariant& b = cell(y, c);
            if (a.isNull() || b.isNull()) return a.isNull() && !b.isNull();  // nulls first
            bool ok = false;
            return compareValues(a, b, &ok) < 0;
        });
    }
    m_pos = 0;
    m_onDeleted = false;
}

int Recordset::recordCount() const { return m_open ? static_cast<int>(m_view.size()) : -1; }

bool Recordset::eof() const
{
    if (!m_open) closedObject();
    // On a row just deleted this is false even when no row follows it; the next move settles where
    // the position stands.
    return !m_onDeleted && m_pos >= static_cast<int>(m_view.size());
}

bool Recordset::bof() const
{
    if (!m_open) closedObject();
    return m_view.empty() || m_pos < 0;
}

void Recordset::finishPendingEdit()
{
    // When the write is refused, update throws before the caller has moved, so the position stays
    // on the row and the edit is still pending.
    if (m_edit != Edit::None) update();
}

void Recordset::moveFirst()
{
    if (!m_open) closedObject();
    finishPendingEdit();
    m_pos = 0;
    m_onDeleted = false;
}

void Recordset::moveLast()
{
    if (!m_open) closedObject();
    finishPendingEdit();
    // Position 0 in an empty view equals its size, which is EOF.
    m_pos = m_view.empty() ? 0 : static_cast<int>(m_view.size()) - 1;
    m_onDeleted = false;
}

void Recordset::moveNext()
{
    if (!m_open) closedObject();
    finishPendingEdit();
    if (m_onDeleted) {  // the row after a deleted one already stands at its place
        m_onDeleted = false;
        return;
    }
    // Stepping off the last row reaches EOF without an error; only a further step from there
    // throws.
    if (eof()) noCurrentRecord();
    ++m_pos;
}

void Recordset::movePrevious()
{
    if (!m_open) closedObject();
    finishPendingEdit();
    if (m_onDeleted) {
        m_onDeleted = false;
        // The row after the deleted one has taken its index. Deleting B from A, B, C leaves the
        // position at 1, on C, so one less is A; after deleting the first row it is -1, BOF.
        m_pos = m_pos - 1;
        return;
    }
    if (bof()) noCurrentRecord();
    --m_pos;
}

void Recordset::move(int rows)
{
    if (!m_open) closedObject();
    finishPendingEdit();
    if (rows == 0) return;
    const int size = static_cast<int>(m_view.size());
    int target = m_pos + rows;
    // The next row already stands at the position of the deleted one, so a forward move counts one
    // less: after deleting index 1, move(1) lands on 1 + 1 - 1 = 1. Backward moves need no
    // correction.
    if (m_onDeleted && rows > 0) target -= 1;
    m_onDeleted = false;
    // A move too far stops at BOF (-1) or EOF (size) instead of throwing.
    m_pos = std::clamp(target, -1, size);
}

int Recordset::absolutePosition() const
{
    if (!m_open || m_onDeleted || m_pos < 0 || m_pos >= static_cast<int>(m_view.size())) return 0;
    return m_pos + 1;
}

// Turns the view position into the index of the stored row. Reading, editing and deleting go
// through this check, so they throw at BOF, at EOF and on a deleted row.
int Recordset::rowIndex() const
{
    if (!m_open) closedObject();
    if (m_onDeleted || m_pos < 0 || m_pos >= static_cast<int>(m_view.size())) noCurrentRecord();
    return m_view[static_cast<size_t>(m_pos)];
}

// The bookmark is the storage index, not the view position, so it still names the same row after a
// filter or sort.
Bookmark Recordset::bookmark() const { return rowIndex(); }

void Recordset::setBookmark(Bookmark b)
{
    if (!m_open) closedObject();
    finishPendingEdit();
    // A row that is deleted or hidden by the filter is not in the view, so its bookmark throws and
    // the position stays.
    const auto it = std::find(m_view.begin(), m_view.end(), b);
    if (it == m_view.end())
        throw DbError(dberr::kNoCurrentRecord, QStringLiteral("The bookmark does not name a visible row."));
    m_pos = static_cast<int>(it - m_view.begin());
    m_onDeleted = false;
}

QString Recordset::fieldName(int index) const
{
    if (index < 0 || index >= fieldCount())
        throw DbError(dberr::kItemNotFound, QStringLiteral("Item cannot be found in the collection."));
    return m_columns.at(index);
}

int Recordset::fieldIndex(const QString& name) const
{
    // With duplicate column names the first one is found; the others can be reached only by index.
    for (int i = 0; i < m_columns.size(); ++i)
        if (QString::compare(m_columns.at(i), name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int Recordset::columnOrThrow(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DbError(dberr::kItemNotFound,
                      QStringLiteral("Item cannot be found in the collection corresponding to the requested name: %1").arg(name));
    return i;
}

QVariant Recordset::value(const QString& name) const { return cell(rowIndex(), columnOrThrow(name)); }

QVariant Recordset::value(int index) const
{
    const int row = rowIndex();
    if (index < 0 || index >= fieldCount())
        throw DbError(dberr::kItemNotFound, QStringLiteral("Item cannot be found in the collection."));
    return cell(row, index);
}

OptDecimal Recordset::decimal(const QString& name) const
{
    return decimalOf(value(name));
}

QString Recordset::text(const QString& name) const
{
    const QVariant v = value(name);
    if (v.isNull() || !v.isValid()) return QString();
    // Going through Decimal keeps binary noise out of the text: a stored 0.1 + 0.2 reads as 0.3,
    // with the separator of the default locale.
    if (v.metaType().id() == QMetaType::Double) return Decimal::fromDouble(v.toDouble()).toString();
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString();
    return v.toString();
}

bool Recordset::find(const QString& column, FindOp op, const QVariant& value, FindStart start, Bookmark from)
{
    if (!m_open) closedObject();
    finishPendingEdit();
    const int c = columnOrThrow(column);
    const int size = static_cast<int>(m_view.size());
    int i = 0;
    switch (start) {
    case FindStart::First:
        i = 0;
        break;
    case FindStart::Current:
        // The current row itself is tested, so repeating a successful search from here finds the
        // same row again. To go on to the next match, start after its bookmark.
        i = m_pos < 0 ? 0 : m_pos;
        break;
    case FindStart::AfterBookmark: {
        const auto it = std::find(m_view.begin(), m_view.end(), from);
        if (it == m_view.end())
            throw DbError(dberr::kNoCurrentRecord, QStringLiteral("The bookmark does not name a visible row."));
        i = static_cast<int>(it - m_view.begin()) + 1;
        break;
    }
    }
    m_onDeleted = false;
    for (; i < size; ++i) {
        bool ok = false;
        const int r = compareValues(cell(m_view[static_cast<size_t>(i)], c), value, &ok);
        // Without this, a null cell would give 0 and satisfy each of the three operators.
        if (!ok) continue;
        if ((op == FindOp::Equal && r == 0) || (op == FindOp::LessOrEqual && r <= 0) ||
            (op == FindOp::GreaterOrEqual && r >= 0)) {
            m_pos = i;
            return true;
        }
    }
    m_pos = size;
    return false;
}

void Recordset::setFilter(const QString& column, const QVariant& value)
{
    if (!m_open) closedObject();
    finishPendingEdit();
    // The name is resolved before anything is assigned, so an unknown column throws and leaves the
    // old filter in force.
    m_filterColumn = columnOrThrow(column);
    m_filterValue = value;
    rebuildView();
}

void Recordset::clearFilter()
{
    if (!m_open) closedObject();
    finishPendingEdit();
    m_filterColumn = -1;
    m_filterValue = QVariant();
    rebuildView();
}

void Recordset::sort(const QString& column)
{
    if (!m_open) closedObject();
    finishPendingEdit();
    m_sortColumn = column.isEmpty() ? -1 : columnOrThrow(column);
    rebuildView();
}

void Recordset::addNew()
{
    if (!m_open) closedObject();
    finishPendingEdit();
    // Lets cancelUpdate return to the row that was current before.
    m_posBeforeAdd = m_pos;
    m_data.resize(m_data.size() + m_columns.size());
    m_deleted.push_back(0);
    // The new row is shown last whatever the filter and sort say; they apply to it only when the
    // view is next rebuilt.
    m_view.push_back(rowCount() - 1);
    m_pos = static_cast<int>(m_view.size()) - 1;
    m_onDeleted = false;
    m_edit = Edit::Adding;
    // Only columns set from now on are named in the insert; the others are left to the database's
    // defaults.
    m_changed.assign(m_columns.size(), 0);
}

void Recordset::setValue(const QString& name, const QVariant& v)
{
    const int row = rowIndex();
    const int c = columnOrThrow(name);
    // The first change to a row saves all its cells as they were read. cancelUpdate restores them
    // and writeUpdate matches the table against them, so later changes in the same edit must not
    // overwrite this copy.
    if (m_edit == Edit::None) {
        m_edit = Edit::Changing;
        m_changed.assign(m_columns.size(), 0);
        m_editBackup.assign(m_data.begin() + static_cast<long>(row) * m_columns.size(),
                            m_data.begin() + static_cast<long>(row + 1) * m_columns.size());
    }
    cell(row, c) = v.metaType() == QMetaType::fromType<OptDecimal>() ? toDbValue(v) : v;
    m_changed[static_cast<size_t>(c)] = 1;
}

void Recordset::update()
{
    if (!m_open) closedObject();
    if (m_edit == Edit::None) return;
    const int row = rowIndex();
    if (m_writeConnection) {
        if (m_edit == Edit::Adding)
            writeInsert(row);
        else
            writeUpdate(row);
    }
    // Reached only when the write succeeded. After a throw the edit is still pending, to be tried
    // again or cancelled.
    m_edit = Edit::None;
    m_editBackup.clear();
}

void Recordset::cancelUpdate()
{
    if (!m_open) closedObject();
    if (m_edit == Edit::Adding) {
        const int row = m_view[static_cast<size_t>(m_pos)];
        m_view.erase(m_view.begin() + m_pos);
        // The added row is marked deleted instead of being removed from storage, so that storage
        // indices do not shift.
        m_deleted[static_cast<size_t>(row)] = 1;
        m_pos = std::clamp(m_posBeforeAdd, 0, static_cast<int>(m_view.size()));
    } else if (m_edit == Edit::Changing) {
        const int row = rowIndex();
        std::copy(m_editBackup.begin(), m_editBackup.end(), m_data.begin() + static_cast<long>(row) * m_columns.size());
    }
    m_edit = Edit::None;
    m_editBackup.clear();
}

void Recordset::deleteCurrent()
{
    if (!m_open) closedObject();
    if (m_edit == Edit::Adding) {
        // A row still being added is not in the table yet, so cancelling it is the whole delete.
        cancelUpdate();
        return;
    }
    // Puts back the values as read, since the delete condition is built from these cells and
    // edited ones would not match the stored row.
    if (m_edit == Edit::Changing) cancelUpdate();
    const int row = rowIndex();
    if (m_writeConnection) {
        columnOrThrow(m_keyColumn);
        const RowAsRead asRead = storedRowAsRead(&cell(row, 0));
        // A result other than 1 means the row no longer holds what was read. The throw comes
        // before the view is changed, so the row stays visible.
        if (m_writeConnection->execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(m_writeTable), asRead.condition()),
                                       asRead.values()) != 1)
            throw ChangedElsewhere();
    }
    m_deleted[static_cast<size_t>(row)] = 1;
    m_view.erase(m_view.begin() + m_pos);
    // The position now indexes the row that followed; this flag keeps that row from being taken as
    // current until the next move.
    m_onDeleted = true;
}

void Recordset::setWriteBack(Connection* connection, const QString& table, const QString& keyColumn,
                             const QStringList& storedColumns)
{
    m_writeConnection = connection;
    m_writeTable = table;
    m_keyColumn = keyColumn;
    m_storedColumns = storedColumns;
}

// Expects fieldCount() consecutive cells, either inside m_data or in the edit backup. Columns
// outside m_storedColumns take no part in the comparison.
RowAsRead Recordset::storedRowAsRead(const QVariant* cells) const
{
    QStringList columns;
    QVariantList values;
    for (int c = 0; c < fieldCount(); ++c) {
        if (!m_storedColumns.isEmpty() && !m_storedColumns.contains(m_columns.at(c), Qt::CaseInsensitive)) continue;
        columns << m_columns.at(c);
        values << cells[c];
    }
    return {columns, values};
}

// The write has already happened when this runs, so a failed read does not throw and leaves the
// cells as they are. keyExpression enters the SQL as it stands; the caller quotes it where needed.
void Recordset::readBack(int row, const QString& keyExpression, const QVariant& key)
{
    QStringList all;
    for (const QString& c : m_columns) all << quoted(c);
    QSqlQuery back(m_writeConnection->database());
    back.setForwardOnly(true);
    if (back.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(all.join(QStringLiteral(", ")), quoted(m_writeTable), keyExpression))) {
        back.bindValue(0, key);
        if (back.exec() && back.next())
            for (int c = 0; c < fieldCount(); ++c) cell(row, c) = back.value(c);
    }
    back.finish();
}

void Recordset::writeInsert(int row)
{
    QStringList cols;
    QStringList marks;
    QVariantList values;
    for (int c = 0; c < fieldCount(); ++c) {
        if (!m_changed[static_cast<size_t>(c)]) continue;
        cols << quoted(m_columns.at(c));
        marks << QStringLiteral("?");
        values << cell(row, c);
    }
    // An insert with an empty column list is not valid SQL, so a row with nothing set takes this
    // form.
    const QString sql = cols.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(m_writeTable))
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(quoted(m_writeTable), cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    QSqlQuery q(m_writeConnection->database());
    if (!q.prepare(sql)) throw DbError::fromSql(q.lastError());
    for (int i = 0; i < values.size(); ++i) q.bindValue(i, toDbValue(values.at(i)));
    if (!q.exec()) throw DbError::fromSql(q.lastError());
    // Must be read before finish(), because an inactive query no longer gives the id.
    const QVariant rowid = q.lastInsertId();
    q.finish();
    // The database's key and defaults show.
    readBack(row, QStringLiteral("rowid"), rowid);
}

void Recordset::writeUpdate(int row)
{
    QStringList sets;
    QVariantList values;
    for (int c = 0; c < fieldCount(); ++c) {
        if (!m_changed[static_cast<size_t>(c)]) continue;
        sets << quoted(m_columns.at(c)) + QStringLiteral(" = ?");
        values << cell(row, c);
    }
    if (sets.isEmpty()) return;
    const int key = columnOrThrow(m_keyColumn);
    // Only the row as it was read: not one another program has changed or deleted since.
    const RowAsRead asRead = storedRowAsRead(m_editBackup.data());
    // Placeholders are bound in order, the SET values before those of the condition: changing 1 of
    // 3 stored columns binds 1 + 3 values.
    values << asRead.values();
    if (m_writeConnection->execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                       .arg(quoted(m_writeTable), sets.join(QStringLiteral(", ")), asRead.condition()),
                                   values) != 1)
        throw ChangedElsewhere();
    // The key is taken from the edited cells, so a row whose key was just changed is found under
    // its new value.
    readBack(row, quoted(m_keyColumn), cell(row, key));
}

}  // namespace hg
