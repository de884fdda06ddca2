/*
 * Ties a write to a scope: construction begins it, destruction undoes it unless commit()
 * succeeded.
 */
#include "WriteTransaction.h"

#include "Connection.h"

namespace hg {

WriteTransaction::WriteTransaction(Connection& connection) : m_connection(connection) { m_connection.beginWriteTrans(); }

WriteTransaction::~WriteTransaction()
{
    if (!m_committed) m_connection.rollbackIfOpen();
}

void WriteTransaction::commit()
{
    m_connection.commitTrans();
    // Set only after commitTrans() has returned, so a commit that throws still gets its rollback.
    m_committed = true;
}

}  // namespace hg
