#pragma once

#include <QIODevice>

#include <string>

namespace quillet {

// Writes into an open descriptor through a buffer of its own. Unlike a QFile, it
// counts a short write (a full disk) as a failure, and refuses every write after
// the first that failed: the writers do not look at what a write returns.
class DescriptorDevice : public QIODevice
{
public:
    explicit DescriptorDevice(int descriptor);

    // Writes what the buffer holds; true when every byte ever written reached the descriptor.
    bool writeOut();
    // Whether anything was ever written.
    bool wasWritten() const { return m_written; }

    void close() override;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    static constexpr std::size_t BufferBytes = 64 * 1024;

    bool writeAll(const char* data, std::size_t size) const;

    int m_descriptor;
    std::string m_buffer;
    bool m_failed = false;
    bool m_written = false;
};

} // namespace quillet
