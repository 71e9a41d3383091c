#pragma once

#include <QProcess>

#include <string>

namespace quillet::test {

// A finance database left in one of the states a writer can leave it in, at
// folder + "/ledger.qvb". Each builds the file from the schema and baseSql, then:

// ...keeps the rows of laterSql only in an un-checkpointed log beside it, with
// or without the log's index (-shm).
std::string MakeWalWithLog(const std::string& folder, const std::string& baseSql, const std::string& laterSql,
                           bool withIndex);
// ...in WAL mode, closed cleanly: no log, no index.
std::string MakeCleanWal(const std::string& folder, const std::string& baseSql);
// ...with a journal of an unfinished transaction running unfinishedSql, after
// part of it reached the file: a crashed writer's hot journal.
std::string MakeHotJournal(const std::string& folder, const std::string& baseSql,
                           const std::string& unfinishedSql);

// Another program writing the file: the sqlite3 shell, fed statements one by one.
class WriterProcess
{
public:
    explicit WriterProcess(const std::string& path);
    ~WriterProcess();
    WriterProcess(const WriterProcess&) = delete;
    WriterProcess& operator=(const WriterProcess&) = delete;

    void send(const std::string& statements);
    // Sends the statements, then waits until the shell has run them.
    void run(const std::string& statements);
    // Sends the statements unless the shell is still running those it was fed
    // last, so that it keeps writing without falling far behind.
    void feed(const std::string& statements);
    // Ends the shell and returns what it wrote to its error output.
    std::string finish();

private:
    QProcess m_shell;
    int m_marks = 0;
    // The mark after the statements fed last, until the shell has written it.
    std::string m_fedMark;
    QByteArray m_fedOutput;
};

} // namespace quillet::test
