#pragma once
// What every harness shares: the entry point libFuzzer calls, a check that
// aborts with a message, the fuzz bytes read as a stream of small choices,
// and a scratch folder for the data files.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

// A broken invariant: say which, and abort so that the fuzzer keeps the input.
[[noreturn]] inline void fail(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

#define FUZZ_REQUIRE(cond) \
    do { \
        if (!(cond)) \
            ::fuzz::fail(#cond, __FILE__, __LINE__); \
    } while (0)

// The input read front to back; past its end every choice is 0, so any
// input, the empty one too, is a whole script.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::uint16_t word()
    {
        const std::uint16_t lo = byte();
        return std::uint16_t(lo | (byte() << 8));
    }
    // n bytes, or fewer where the input ends.
    QByteArray bytes(std::size_t n)
    {
        const std::size_t take = n < size_ - pos_ ? n : size_ - pos_;
        QByteArray out(reinterpret_cast<const char*>(data_ + pos_), qsizetype(take));
        pos_ += take;
        return out;
    }
    QByteArray rest() { return bytes(size_ - pos_); }
    bool done() const { return pos_ >= size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// A folder for the data files, the same for every input of the process.
inline const QString& scratchDir()
{
    static QTemporaryDir dir;
    static const QString path = dir.isValid() ? dir.path() : QString();
    if (path.isEmpty())
        fail("no temporary folder", __FILE__, __LINE__);
    return path;
}

inline QString scratchPath(const QString& name)
{
    return QDir(scratchDir()).filePath(name);
}

inline void writeFile(const QString& path, QByteArrayView bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes.data(), bytes.size()) != bytes.size())
        fail("cannot write a scratch file", __FILE__, __LINE__);
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail("cannot read a scratch file", __FILE__, __LINE__);
    return f.readAll();
}

}  // namespace fuzz
