#pragma once

namespace hg {

class Connection;

// The one way a write of several statements is made: the write lock is taken on construction
// (waiting for the busy timeout while another program holds it), commit() keeps the rows, and
// leaving the scope without a commit rolls them back. A rollback the database refuses (it has
// already rolled back, on a full disk or a lost file) is never passed on, so the failure that
// ended the write stays the one reported.
class WriteTransaction {
public:
    explicit WriteTransaction(Connection& connection);  // throws DbError when the lock is refused
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    // Throws DbError when the database refuses; the destructor then rolls back.
    void commit();
    bool committed() const { return m_committed; }

private:
    Connection& m_connection;
    bool m_committed = false;
};

}  // namespace hg
