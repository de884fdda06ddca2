/*
 * Runs the database layer against real files: the schema's cascades and refusals, opening and
 * transactions on a Connection, cursor moves and edits in a Recordset, and the write-back of a
 * DataControl. Tests build a database of their own, act through the class under test, and then
 * compare the stored rows through the helper's exec and scalar or through count. Refusals are
 * compared by error number, mostly through errorOf. Expected counts lean on the shape of the
 * sample data, two drafts for a survey and two deductions for a draft, so changing addSurvey
 * changes the expected numbers in several tests.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "ChangedElsewhere.h"
#include "Connection.h"
#include "DataControl.h"
#include "DbError.h"
#include "Recordset.h"
#include "TestDatabase.h"
#include "WriteTransaction.h"

using namespace hg;
using hg::test::TestDatabase;

namespace {

// Gives the number of the DbError that the call throws, or 0 when it returns normally, so a call
// that wrongly succeeds shows up as 0 in the comparison. Other exception types are not caught here
// and end the test as a failure.
qint32 errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const DbError& e) {
        return e.number();
    }
    return 0;
}

// A survey with two drafts and deductions, in the given port, of the given ship.
void addSurvey(TestDatabase& db, int recordId, int shipId, int portId)
{
    // The voyage is fixed at V1 and the schema refuses a second survey with the same ship, voyage
    // and port, so callers must vary the ship or the port, or delete the earlier survey first.
    db.exec(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, Cargo, Constant, IsLoading) "
                           "VALUES (?, ?, 'V1', ?, 'Coal', 100, 1)"),
            {recordId, shipId, portId});
    for (int t = 0; t < 2; ++t) {
        // Survey 1 gets drafts 10 and 11, survey 3 gets 30 and 31, so surveys with different ids
        // cannot clash on the draft key.
        const int draftId = recordId * 10 + t;
        // The times differ by one minute, 200401010000 and 200401010001, because two drafts of one
        // survey may not share a date and time.
        db.exec(QStringLiteral("INSERT INTO DraftDetails (DraftID, RecordID, SpecificGravity, DraftType, \"DateTime\") "
                               "VALUES (?, ?, 1.025, ?, ?)"),
                {draftId, recordId, t, 200401010000LL + t});
        // Items 2 and 26 are among the fixed rows of DeductionMaster, so the references hold
        // without any further setup. A whole survey comes to four rows here.
        db.exec(QStringLiteral("INSERT INTO DeductionTrans (DraftID, ItemID, Quantity) VALUES (?, 2, 10), (?, 26, 20)"),
                {draftId, draftId});
    }
}

// One port, one ship registered there, and survey 1 of that ship in that port.
std::pair<int, int> shipWithSurvey(TestDatabase& db)
{
    // Parents come first: the ship names its port, and the survey names both.
    const int port = db.addPort(QStringLiteral("A"));
    const int ship = db.addWorkedExampleShip(QStringLiteral("S"), port);
    addSurvey(db, 1, ship, port);
    // Port first, then ship. Both are plain ints, so a caller that unpacks them the other way
    // round still compiles and works on the wrong rows.
    return {port, ship};
}

// A table name cannot be a bound value in SQL, so it is put into the text itself; pass fixed names
// only.
int count(TestDatabase& db, const char* table)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toInt();
}

}  // namespace

TEST(Schema, FixedRowsExist)
{
    TestDatabase db;
    Recordset rs;
    Connection c;
    c.open(db.connectionString());
    rs.open(QStringLiteral("SELECT ItemID, ItemName FROM DeductionMaster ORDER BY ItemID"), c);
    QStringList items;
    // Joining the rows as id=name lets one comparison check ids, names, order and number together.
    // The ids have a gap, from 3 to 24, so they cannot be taken as a running index.
    for (; !rs.eof(); rs.moveNext()) items << rs.text(QStringLiteral("ItemID")) + QLatin1Char('=') + rs.text(QStringLiteral("ItemName"));
    EXPECT_EQ(items.join(QLatin1Char(',')),
              QStringLiteral("2=Fuel Oil,3=Diesel Oil,24=Lube Oil,25=Fresh Water,26=Ballast,27=Provisions,28=Misc-1,29=Misc-2"));
    EXPECT_GT(count(db, "TipOfDay"), 0);
}

// Ships and ports are crossed to separate the two routes of the cascade: survey 1 lies in the
// surviving port B and can go only through its ship, survey 2 belongs to the surviving ship B and
// can go only through its port.
TEST(Schema, DeletingAPortRemovesItsShipsAndSurveys)
{
    TestDatabase db;
    const int portA = db.addPort(QStringLiteral("A"));
    const int portB = db.addPort(QStringLiteral("B"));
    const int shipOfA = db.addWorkedExampleShip(QStringLiteral("Ship A"), portA);
    const int shipOfB = db.addWorkedExampleShip(QStringLiteral("Ship B"), portB);
    addSurvey(db, 1, shipOfA, portB);  // goes with its ship
    addSurvey(db, 2, shipOfB, portA);  // goes with its port
    addSurvey(db, 3, shipOfB, portB);  // stays
    db.exec(QStringLiteral("DELETE FROM Port WHERE PortID = ?"), {portA});
    // group_concat lists the ids that are left, so a single comparison shows both which ship
    // survived and that no other did.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(ShipID) FROM Ship")).toString(), QString::number(shipOfB));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM HydrostaticDataTable WHERE ShipID = ?"), {shipOfA}).toInt(), 0);
    // The worked example ship comes with four hydrostatic rows; those of ship B must be untouched.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM HydrostaticDataTable WHERE ShipID = ?"), {shipOfB}).toInt(), 4);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(RecordID) FROM DraftParticulars")).toString(), QStringLiteral("3"));
    // Three surveys had 6 drafts and 12 deductions. Survey 3 alone is left, with 2 and 4.
    EXPECT_EQ(count(db, "DraftDetails"), 2);
    EXPECT_EQ(count(db, "DeductionTrans"), 4);
}

TEST(Schema, DeletingASurveyOrADraftRemovesWhatBelongsToIt)
{
    TestDatabase db;
    const auto [port, ship] = shipWithSurvey(db);
    // Draft 11 is the second draft of survey 1 (1 * 10 + 1). Its two deductions go with it and the
    // two of draft 10 stay.
    db.exec(QStringLiteral("DELETE FROM DraftDetails WHERE DraftID = 11"));
    EXPECT_EQ(count(db, "DeductionTrans"), 2);
    db.exec(QStringLiteral("DELETE FROM DraftParticulars WHERE RecordID = 1"));
    EXPECT_EQ(count(db, "DraftDetails"), 0);
    EXPECT_EQ(count(db, "DeductionTrans"), 0);
    // The same ship and port can be used again because survey 1, which held that ship, voyage and
    // port, has just been deleted.
    addSurvey(db, 2, ship, port);
    db.exec(QStringLiteral("DELETE FROM Ship WHERE ShipID = ?"), {ship});
    EXPECT_EQ(count(db, "HydrostaticDataTable"), 0);
    EXPECT_EQ(count(db, "DraftParticulars"), 0);
    EXPECT_EQ(count(db, "DeductionTrans"), 0);
    // The cascade runs from parent to child only: deleting the ship leaves its port.
    EXPECT_EQ(count(db, "Port"), 1);
}

TEST(Schema, RefusalsComeBackAsNumbers)
{
    TestDatabase db;
    const auto [port, ship] = shipWithSurvey(db);
    Connection c;
    c.open(db.connectionString());
    // Same ship, voyage and port (voyage compared without case).
    EXPECT_EQ(errorOf([&] {
                  // RecordID 2 is free, so the refusal can come only from the index on ship,
                  // voyage and port and not from the primary key.
                  c.execute(QStringLiteral("INSERT INTO DraftParticulars (RecordID, ShipID, VoyageID, PortID, IsLoading) VALUES (2, ?, 'v1', ?, 0)"),
                            {ship, port});
              }),
              dberr::kGeneralFailure);
    // Same survey, same date and time.
    EXPECT_EQ(errorOf([&] {
                  // Draft id 99 and draft type 2 are unused, which leaves the time, already taken
                  // by draft 10, as the only clash.
                  c.execute(QStringLiteral("INSERT INTO DraftDetails (DraftID, RecordID, DraftType, \"DateTime\") VALUES (99, 1, 2, ?)"),
                            {200401010000LL});
              }),
              dberr::kGeneralFailure);
    // An item that drafts use cannot go; the quantities stay.
    EXPECT_EQ(errorOf([&] { c.execute(QStringLiteral("DELETE FROM DeductionMaster WHERE ItemID = 2")); }),
              dberr::kIntegrityViolation);
    // Two of the four rows use item 2. Had the delete cascaded instead of being refused, only two
    // would be left.
    EXPECT_EQ(count(db, "DeductionTrans"), 4);
    // A statement that cannot be prepared has a number of its own, apart from those of refused
    // data.
    EXPECT_EQ(errorOf([&] { c.execute(QStringLiteral("SELECT nonsense FROM Nowhere")); }), dberr::kCommandError);
}

TEST(Schema, DateTimeReadsBackAsTwelveDigits)
{
    TestDatabase db;
    shipWithSurvey(db);  // the draft below belongs to its survey
    Connection c;
    c.open(db.connectionString());
    // Written as a decimal (it is one in the program), read back as its twelve digits.
    c.execute(QStringLiteral("INSERT INTO DraftDetails (DraftID, RecordID, DraftType, \"DateTime\") VALUES (50, 1, 2, ?)"),
              {QVariant::fromValue(Decimal::fromString("200401020304"))});
    Recordset rs;
    // The value is far above the 32-bit range, so a reader that went through an int would lose it,
    // and one that formatted it as a short floating-point number could show an exponent.
    rs.open(QStringLiteral("SELECT \"DateTime\" FROM DraftDetails WHERE DraftID = ?"), c, {50});
    EXPECT_EQ(rs.text(QStringLiteral("DateTime")), QStringLiteral("200401020304"));
    // The same field by position and as a raw value: its plain string form must agree with what
    // text() gives.
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("200401020304"));
}

TEST(Connection, MissingOrBadFilesAreGeneralFailuresAndNothingIsCreated)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("HG.dat"));
    Connection c;
    // SQLite creates a missing file on a default open, so a refusal that also leaves no file
    // behind has to be arranged by Connection.
    EXPECT_EQ(errorOf([&] { c.open(Connection::connectionStringFor(missing)); }), dberr::kGeneralFailure);
    EXPECT_FALSE(QFile::exists(missing));
    // A failed open leaves the connection closed, and the same object is used for the further
    // attempts below.
    EXPECT_FALSE(c.isOpen());

    const QString junk = dir.filePath(QStringLiteral("junk.dat"));
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // SQLite reads the file header only at the first access, so this content is noticed during
    // open() only if open() also reads from the file.
    f.write(QByteArray(4096, 'x'));
    f.close();
    // Written out instead of using errorOf because the description is checked as well as the
    // number.
    try {
        c.open(Connection::connectionStringFor(junk));
        FAIL() << "opened a file that is not a database";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), dberr::kGeneralFailure);
        EXPECT_FALSE(e.description().isEmpty());
    }
    // A connection string that names no data source is refused with the same number as a bad file.
    EXPECT_EQ(errorOf([&] { c.open(QStringLiteral("Provider=x;")); }), dberr::kGeneralFailure);

    // An empty file is no database either, and stays empty.
    const QString empty = dir.filePath(QStringLiteral("empty.dat"));
    // Opening for writing and closing at once leaves a file of zero bytes. SQLite itself accepts
    // such a file as a new, empty database, so the refusal needs a check of its own.
    QFile e(empty);
    ASSERT_TRUE(e.open(QIODevice::WriteOnly));
    e.close();
    EXPECT_EQ(errorOf([&] { c.open(Connection::connectionStringFor(empty)); }), dberr::kGeneralFailure);
    EXPECT_FALSE(c.isOpen());
    EXPECT_EQ(QFileInfo(empty).size(), 0);
}

TEST(Connection, OpensAFileInAFolderWithQuotesAndSemicolons)
{
    QTemporaryDir dir;
    // The apostrophe is the quote sign of SQL and the semicolon separates the parts of a
    // connection string, so a path holding both shows whether either is misread on the way to the
    // file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("O'Brien's; surveys")));
    const QString file = dir.filePath(QStringLiteral("O'Brien's; surveys/HG.dat"));
    TestDatabase::createDatabase(file);
    const QString cs = Connection::connectionStringFor(file);
    // dataSourceOf must undo connectionStringFor exactly; cutting at the semicolon would give only
    // the start of the folder name.
    EXPECT_EQ(Connection::dataSourceOf(cs), file);
    Connection c;
    c.open(cs);
    EXPECT_TRUE(c.isOpen());
}

TEST(Connection, TransactionsOneAtATime)
{
    TestDatabase db;
    Connection c;
    c.open(db.connectionString());
    EXPECT_EQ(c.connectionString(), db.connectionString());
    // Without a transaction there is nothing to roll back, and that is reported as an error and
    // not ignored.
    EXPECT_EQ(errorOf([&] { c.rollbackTrans(); }), dberr::kTransaction);
    c.beginTrans();
    // The refused second begin leaves the first transaction open, as the insert and the successful
    // rollback after it show.
    EXPECT_EQ(errorOf([&] { c.beginTrans(); }), dberr::kTransaction);
    c.execute(QStringLiteral("INSERT INTO Port (PortName) VALUES (?)"), {QStringLiteral("Rolled back")});
    c.rollbackTrans();
    EXPECT_EQ(count(db, "Port"), 0);
    c.beginTrans();
    // execute returns the number of rows affected, here 1.
    EXPECT_EQ(c.execute(QStringLiteral("INSERT INTO Port (PortName) VALUES (?)"), {QStringLiteral("Kept")}), 1);
    c.commitTrans();
    EXPECT_EQ(count(db, "Port"), 1);

    // A second connection writing while the first holds a write transaction is refused as busy.
    Connection other;
    // Both connections are opened before the transaction begins, so the refusal below concerns the
    // write and not the opening.
    other.open(db.connectionString());
    c.beginTrans();
    c.execute(QStringLiteral("INSERT INTO Port (PortName) VALUES ('Pending')"));
    EXPECT_EQ(errorOf([&] { other.execute(QStringLiteral("INSERT INTO Port (PortName) VALUES ('Other')")); }), dberr::kBusy);
    c.rollbackTrans();
    // The refusal does not harm the second connection: once the first lets go, the same statement
    // succeeds.
    other.execute(QStringLiteral("INSERT INTO Port (PortName) VALUES ('Other')"));
    // The rows are Kept and Other; Pending went back with the rollback.
    EXPECT_EQ(count(db, "Port"), 2);
}

TEST(WriteTransaction, KeepsRowsOnlyWhenCommitted)
{
    TestDatabase db;
    Connection c;
    c.open(db.connectionString());
    const QString insert = QStringLiteral("INSERT INTO Port (PortName) VALUES (?)");
    {
        // The scope ends without commit(), so the destructor of the guard has to roll the insert
        // back.
        WriteTransaction write(c);
        c.execute(insert, {QStringLiteral("Left without a commit")});
    }
    // The connection must be out of the transaction too, or the next guard could not begin one.
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(count(db, "Port"), 0);

    // A failure inside the scope is the one the caller catches; the rows go back.
    try {
        WriteTransaction write(c);
        c.execute(insert, {QStringLiteral("Undone")});
        // No port has the id 999, so the foreign key refuses the ship. SQLite enforces foreign
        // keys per connection, so this also depends on Connection having switched them on.
        c.execute(QStringLiteral("INSERT INTO Ship (ShipName, PortOfRegistry) VALUES ('No port', 999)"));
        write.commit();
        // ADD_FAILURE does not leave the test, so the count of ports after the handler is still
        // checked.
        ADD_FAILURE() << "the second row was stored";
    } catch (const DbError& e) {
        // The guard was destroyed while the stack unwound, so the rollback has already run when
        // this handler starts. An error from that rollback must not replace the one caught here.
        EXPECT_EQ(e.number(), dberr::kIntegrityViolation);
    }
    EXPECT_EQ(count(db, "Port"), 0);

    {
        WriteTransaction write(c);
        c.execute(insert, {QStringLiteral("Kept")});
        write.commit();
        // After commit() the guard has nothing left to undo, so leaving the scope keeps the row.
        EXPECT_TRUE(write.committed());
    }
    EXPECT_EQ(count(db, "Port"), 1);
}

TEST(WriteTransaction, TakesTheWriteLockAtOnceAndPassesOnNoRefusedRollback)
{
    TestDatabase db;
    Connection c;
    c.open(db.connectionString());
    Connection other;
    other.open(db.connectionString());
    {
        WriteTransaction write(c);
        // Held from the start: another writer is refused before this one has written anything.
        EXPECT_EQ(errorOf([&] { other.execute(QStringLiteral("INSERT INTO Port (PortName) VALUES ('Other')")); }), dberr::kBusy);
        // The database ends the transaction by itself (as on a full disk): leaving the scope
        // then throws nothing.
        c.execute(QStringLiteral("ROLLBACK"));
    }
    // The raw ROLLBACK went past rollbackTrans, so inTransaction() must still tell the real state
    // and not a remembered one.
    EXPECT_FALSE(c.inTransaction());
    // A second begin inside a transaction is refused, so this line also shows that the connection
    // no longer counts the first one as open.
    WriteTransaction again(c);
    c.execute(QStringLiteral("INSERT INTO Port (PortName) VALUES ('After')"));
    again.commit();
    EXPECT_EQ(count(db, "Port"), 1);
}

TEST(Connection, ValuesAreBoundNeverPasted)
{
    TestDatabase db;
    Connection c;
    c.open(db.connectionString());
    // Pasted into the statement, the quote and bracket would close the VALUES list, the next part
    // would drop the table, and the dashes would turn what follows into a comment. Bound, it is
    // only a name.
    const QString hostile = QStringLiteral("x'); DROP TABLE Port; --");
    c.execute(QStringLiteral("INSERT INTO Port (PortName) VALUES (?)"), {hostile});
    Recordset rs;
    rs.open(QStringLiteral("SELECT PortName FROM Port WHERE PortName = ?"), c, {hostile});
    // An assertion, because the next line reads the current row and needs one to be there.
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("PortName")), hostile);
}

// Gives the tests an open recordset of eight rows from two ships. The first ship has TMD 7, 7.5, 8
// and 8.5 and the second the same plus 0.25, so the rows alternate between the ships when ordered
// by TMD and each value tells whose row it is.
class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.open(db.connectionString());
        ship = db.addWorkedExampleShip(QStringLiteral("S1"));
        other = db.addWorkedExampleShip(QStringLiteral("S2"));
        db.exec(QStringLiteral("UPDATE HydrostaticDataTable SET TMD = TMD + 0.25 WHERE ShipID = ?"), {other});
        // Opened after the shift by 0.25, since the recordset keeps the rows as they were when
        // read.
        rs.open(QStringLiteral("SELECT * FROM HydrostaticDataTable ORDER BY TMD"), c);
    }
    // Walks the visible rows from the first and joins their TMD values, so it reflects the current
    // filter and sort. It moves the cursor and leaves it at the end; a caller that needs a row
    // must move again.
    QString tmds()
    {
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out << rs.text(QStringLiteral("TMD"));
        return out.join(QLatin1Char(' '));
    }
    // Members are destroyed in reverse order: the recordset goes first, then the connection, then
    // the database they read from.
    TestDatabase db;
    Connection c;
    Recordset rs;
    int ship = 0;
    int other = 0;
};

TEST_F(RecordsetTest, MovesCountsAndEnds)
{
    EXPECT_EQ(rs.recordCount(), 8);
    EXPECT_EQ(tmds(), QStringLiteral("7 7.25 7.5 7.75 8 8.25 8.5 8.75"));
    EXPECT_TRUE(rs.eof());
    // tmds() left the cursor past the last row, where both a further move and a read are refused.
    EXPECT_EQ(errorOf([&] { rs.moveNext(); }), dberr::kNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { (void)rs.value(QStringLiteral("TMD")); }), dberr::kNoCurrentRecord);
    rs.moveLast();
    EXPECT_EQ(rs.text(QStringLiteral("TMD")), QStringLiteral("8.75"));
    // From row 8 back by 4 gives row 4, which is 7.75. absolutePosition counts rows from 1.
    rs.move(-4);
    EXPECT_EQ(rs.text(QStringLiteral("TMD")), QStringLiteral("7.75"));
    EXPECT_EQ(rs.absolutePosition(), 4);
    rs.movePrevious();
    // decimal() gives an optional, empty for a blank field, hence the dereference.
    EXPECT_EQ(*rs.decimal(QStringLiteral("TMD")), Decimal::fromString("7.5"));
    // Field positions count from 0, unlike row positions; TMD is the second column of the table.
    EXPECT_EQ(rs.value(1).toDouble(), 7.5);  // by position
    EXPECT_EQ(errorOf([&] { (void)rs.value(QStringLiteral("NoSuchColumn")); }), dberr::kItemNotFound);
    // An open recordset has to be closed before it can take another query.
    EXPECT_EQ(errorOf([&] { rs.open(QStringLiteral("SELECT 1"), c); }), dberr::kObjectOpen);
    rs.close();
    EXPECT_FALSE(rs.isOpen());
    // The condition is false for every row, which gives an open recordset with columns but no
    // rows. It is then at its beginning and its end at once.
    rs.open(QStringLiteral("SELECT * FROM Port WHERE 0"), c);
    EXPECT_EQ(rs.recordCount(), 0);
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(rs.bof());
}

TEST_F(RecordsetTest, FindsForwardFromFirstCurrentOrBookmark)
{
    // 7.6 lies between the rows 7.5 and 7.75, so the first match is 7.75.
    EXPECT_TRUE(rs.find(QStringLiteral("TMD"), FindOp::GreaterOrEqual, QVariant::fromValue(Decimal::fromString("7.6")), FindStart::First));
    EXPECT_EQ(rs.text(QStringLiteral("TMD")), QStringLiteral("7.75"));
    const Bookmark mark = rs.bookmark();
    // From the current row the current row itself matches again.
    EXPECT_TRUE(rs.find(QStringLiteral("TMD"), FindOp::GreaterOrEqual, 7.6));
    EXPECT_EQ(rs.bookmark(), mark);
    // From a bookmark the search skips that row.
    EXPECT_TRUE(rs.find(QStringLiteral("TMD"), FindOp::GreaterOrEqual, 7.6, FindStart::AfterBookmark, mark));
    // The marked row 7.75 would match again; skipping it gives 8. Without the skip, a loop that
    // looks for the next match would stay on one row.
    EXPECT_EQ(rs.text(QStringLiteral("TMD")), QStringLiteral("8"));
    // The first row in order that meets the condition wins, so the result is 7 and not 8.75, the
    // value nearest to the limit.
    EXPECT_TRUE(rs.find(QStringLiteral("TMD"), FindOp::LessOrEqual, 8.9, FindStart::First));
    EXPECT_EQ(rs.text(QStringLiteral("TMD")), QStringLiteral("7"));
    // The text 8.5 matches the numeric column by value. That row belongs to the first ship, since
    // the second has 8.25 and 8.75 around it.
    EXPECT_TRUE(rs.find(QStringLiteral("TMD"), FindOp::Equal, QStringLiteral("8.5"), FindStart::First));
    EXPECT_EQ(rs.value(QStringLiteral("ShipID")).toInt(), ship);
    // No match leaves the position at the end.
    EXPECT_FALSE(rs.find(QStringLiteral("TMD"), FindOp::GreaterOrEqual, 9, FindStart::First));
    EXPECT_TRUE(rs.eof());
    // A bookmark stays usable after a failed search has left the cursor at the end.
    rs.setBookmark(mark);
    EXPECT_EQ(rs.text(QStringLiteral("TMD")), QStringLiteral("7.75"));
}

TEST_F(RecordsetTest, FilterSortAndRequery)
{
    rs.setFilter(QStringLiteral("ShipID"), other);
    EXPECT_EQ(rs.recordCount(), 4);
    EXPECT_EQ(tmds(), QStringLiteral("7.25 7.75 8.25 8.75"));
    // Changes in the database show after a requery; the filter stays.
    db.exec(QStringLiteral("INSERT INTO HydrostaticDataTable (ShipID, TMD) VALUES (?, 6.5)"), {other});
    // Takes out 8.75 while 6.5 was added, so the second ship has four rows before and after. The
    // count alone cannot show whether the requery worked; the list of values does.
    db.exec(QStringLiteral("DELETE FROM HydrostaticDataTable WHERE ShipID = ? AND TMD > 8.5"), {other});
    EXPECT_EQ(rs.recordCount(), 4);
    rs.requery();
    EXPECT_EQ(tmds(), QStringLiteral("6.5 7.25 7.75 8.25"));
    rs.clearFilter();
    // Four rows of each ship, including the changes that the requery brought in under the filter.
    EXPECT_EQ(rs.recordCount(), 8);
    rs.sort(QStringLiteral("Displacement"));
    rs.moveFirst();
    // The inserted row was given only ShipID and TMD, so it is the one with a null Displacement.
    EXPECT_TRUE(rs.value(QStringLiteral("Displacement")).isNull());  // nulls first
    // Drops the sort by Displacement and brings back the order of the query, by TMD.
    rs.sort(QString());
    EXPECT_EQ(tmds(), QStringLiteral("6.5 7 7.25 7.5 7.75 8 8.25 8.5"));
}

TEST_F(RecordsetTest, InMemoryEditsStayInMemory)
{
    Recordset list;
    // Quantity is a constant of the query and no column of the table, so the edits below have no
    // place in the database to go to.
    list.open(QStringLiteral("SELECT ItemID, ItemName, 0.0 AS Quantity FROM DeductionMaster ORDER BY ItemID"), c);
    list.moveFirst();
    list.setValue(QStringLiteral("Quantity"), QVariant::fromValue(Decimal::fromString("12.5")));
    list.update();
    list.addNew();
    list.setValue(QStringLiteral("ItemName"), QStringLiteral("Extra"));
    list.update();
    EXPECT_EQ(list.recordCount(), 9);
    list.moveFirst();
    EXPECT_EQ(list.value(QStringLiteral("Quantity")).value<Decimal>(), Decimal::fromString("12.5"));
    list.moveNext();
    // After the delete the cursor stands in the gap and not on the next row, so the moveNext below
    // reaches Lube Oil instead of skipping it.
    list.deleteCurrent();  // Diesel Oil
    EXPECT_EQ(list.recordCount(), 8);
    list.moveNext();  // the row after the deleted one
    EXPECT_EQ(list.text(QStringLiteral("ItemName")), QStringLiteral("Lube Oil"));
    // A recordset opened directly on a Connection keeps edits, new rows and deletions to itself.
    // The one owned by a DataControl, tested below, writes them to the table.
    EXPECT_EQ(count(db, "DeductionMaster"), 8);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM DeductionMaster WHERE ItemName = 'Diesel Oil'")).toInt(), 1);
}

TEST(DataControl, WritesAddUpdateCancelAndDeleteBack)
{
    TestDatabase db;
    DataControl adc;
    adc.setConnectionString(db.connectionString());
    adc.setRecordSource(QStringLiteral("SELECT * FROM Port ORDER BY PortName"));
    // refresh() runs the query, so the connection string and record source must be set before it.
    adc.refresh();
    // A reference to the control's own recordset: edits made through it are written back, and it
    // is valid only while the control lives.
    Recordset& rs = adc.recordset();
    EXPECT_EQ(rs.recordCount(), 0);

    rs.addNew();
    rs.setValue(QStringLiteral("PortName"), QStringLiteral("Kandla"));
    rs.setValue(QStringLiteral("Country"), QStringLiteral("India"));
    rs.update();
    // PortID was not set, so the value comes from the database and has to be read back into the
    // row for later updates and deletes to find it.
    EXPECT_GT(rs.value(QStringLiteral("PortID")).toInt(), 0);  // the database's key shows
    rs.addNew();
    rs.setValue(QStringLiteral("PortName"), QStringLiteral("Cancelled"));
    // Cancelling removes the pending row from the recordset and nothing reaches the table, so both
    // counts stay at 1.
    rs.cancelUpdate();
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(count(db, "Port"), 1);

    rs.moveFirst();
    rs.setValue(QStringLiteral("City"), QStringLiteral("Gandhidham"));
    rs.update();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT City FROM Port")).toString(), QStringLiteral("Gandhidham"));
    rs.setValue(QStringLiteral("City"), QStringLiteral("Not kept"));
    rs.cancelUpdate();
    // Cancelling an edit of an existing row brings back the value last written, not a blank.
    EXPECT_EQ(rs.text(QStringLiteral("City")), QStringLiteral("Gandhidham"));

    rs.deleteCurrent();
    EXPECT_EQ(count(db, "Port"), 0);

    // A table name as the record source.
    DataControl items;
    items.setConnectionString(db.connectionString());
    items.setRecordSource(QStringLiteral("DeductionMaster"));
    items.refresh();
    EXPECT_EQ(items.recordset().recordCount(), 8);
}

// Another program's change since the read, even of case only, or its deletion: the update or
// delete writes nothing and says so. Columns of the record source that the table does not hold
// are no part of the row as read.
TEST(DataControl, WritesBackOnlyTheRowAsRead)
{
    TestDatabase db;
    const int port = db.addPort(QStringLiteral("Kandla"), QStringLiteral("Gandhidham"), QStringLiteral("India"));
    // Looks the row up by its key, past the control under test. When the row is gone the result is
    // an invalid QVariant, which the checks below use.
    const auto stored = [&](const char* column) {
        return db.scalar(QStringLiteral("SELECT %1 FROM Port WHERE PortID = ?").arg(QLatin1String(column)), {port});
    };
    // Four rounds: a change or a deletion from outside, each met once by an update and once by a
    // delete.
    for (const char* other : {"UPDATE Port SET City = 'GANDHIDHAM'", "DELETE FROM Port"}) {
        for (const bool deleting : {false, true}) {
            SCOPED_TRACE(std::string(other) + (deleting ? ", delete" : ", update"));
            // The round before may have changed or removed the row, so it is put back as it was
            // under the same id, which stored() needs to find it.
            db.exec(QStringLiteral("DELETE FROM Port"));
            db.exec(QStringLiteral("INSERT INTO Port VALUES (?, 'Kandla', 'Gandhidham', 'India')"), {port});
            DataControl adc;
            adc.setConnectionString(db.connectionString());
            adc.setRecordSource(QStringLiteral("SELECT *, PortName || ', ' || Country AS Label FROM Port"));
            adc.refresh();
            Recordset& rs = adc.recordset();
            // This runs between the control's read and its write, so the row in memory is now out
            // of date.
            db.exec(QString::fromLatin1(other));
            const QVariant city = stored("City");
            if (deleting) {
                EXPECT_THROW(rs.deleteCurrent(), ChangedElsewhere);
                // A refused delete must leave the row in the recordset too, or the window would
                // show it as gone.
                EXPECT_EQ(rs.recordCount(), 1);
            } else {
                rs.setValue(QStringLiteral("Country"), QStringLiteral("Bharat"));
                EXPECT_THROW(rs.update(), ChangedElsewhere);
                // The refused update leaves the Country edit pending; it is dropped before the
                // rows are read again.
                rs.cancelUpdate();
            }
            EXPECT_EQ(stored("City"), city);
            // When the other program deleted the row this compares an empty text, so it says
            // something only in the rounds with a changed city.
            EXPECT_NE(stored("Country").toString(), QStringLiteral("Bharat"));

            // Read again, the same write goes through.
            rs.requery();
            // After a deletion from outside the requery finds no row, so there is no write to
            // repeat.
            if (rs.recordCount() == 0) continue;
            if (deleting) {
                rs.deleteCurrent();
                EXPECT_FALSE(stored("PortID").isValid());
            } else {
                rs.setValue(QStringLiteral("Country"), QStringLiteral("Bharat"));
                rs.update();
                EXPECT_EQ(stored("Country").toString(), QStringLiteral("Bharat"));
                // The city keeps the other program's spelling: the repeated write started from the
                // row as it now stands.
                EXPECT_EQ(stored("City").toString(), QStringLiteral("GANDHIDHAM"));
            }
        }
    }
}
