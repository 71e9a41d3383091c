/*
 * Gathers small writes in m_buffer and sends them to the descriptor in larger blocks. Writes made
 * through QIODevice arrive in writeData, while writeOut and close send what is still held.
 */
#include "output/descriptordevice.h"

#include <cerrno>
#include <unistd.h>

namespace quillet {

DescriptorDevice::DescriptorDevice(int descriptor) : m_descriptor(descriptor)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool DescriptorDevice::writeOut()
{
    if (!m_failed)
        m_failed = !writeAll(m_buffer.data(), m_buffer.size());
    m_buffer.clear();
    return !m_failed;
}

void DescriptorDevice::close()
{
    writeOut();
    QIODevice::close();
}

qint64 DescriptorDevice::writeData(const char* data, qint64 size)
{
    const auto bytes = static_cast<std::size_t>(size);
    m_written = m_written || bytes > 0;
    // The buffer is emptied first to keep the bytes in order: with 100 held, a write of 65536
    // sends those 100, then goes straight out below.
    if (m_buffer.size() + bytes > BufferBytes && !writeOut())
        return -1;
    if (bytes >= BufferBytes) {
        m_failed = !writeAll(data, bytes);
        return m_failed ? -1 : size;
    }
    m_buffer.append(data, bytes);
    return m_failed ? -1 : size;
}

bool DescriptorDevice::writeAll(const char* data, std::size_t size) const
{
    while (size > 0) {
        const ssize_t written = ::write(m_descriptor, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        // Zero counts as a failure too, as repeating it might never end.
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace quillet
