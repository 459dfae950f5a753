#include "ReplacingOutput.h"

#include "QtText.h"

#include <QPrinter>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// Whether the PDF at `path` ends as a whole one does: its last line "%%EOF", after the offset of
// its cross-reference table, which is found there. A printer says nothing when its file could
// not all be written (a full disk, a file-size limit): the end of the file is then missing or
// misplaced.
bool IsWholePdf(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const off_t size = ::lseek(fd, 0, SEEK_END);
    const off_t tailStart = size > 1024 ? size - 1024 : 0;
    std::string tail(static_cast<std::size_t>(size - tailStart), '\0');
    const bool bRead =
        ::pread(fd, tail.data(), tail.size(), tailStart) == static_cast<ssize_t>(tail.size());
    const std::size_t end = tail.find_last_not_of("\r\n ");
    const std::size_t startxref = tail.rfind("startxref");
    long offset = -1;
    if (bRead && end != std::string::npos && end >= 4 && startxref != std::string::npos &&
        tail.compare(end - 4, 5, "%%EOF") == 0) {
        offset = std::strtol(tail.c_str() + startxref + 9, nullptr, 10);
    }
    char table[4] = {};
    const bool bWhole = offset > 0 && offset < size &&
                        ::pread(fd, table, sizeof(table), offset) == sizeof(table) &&
                        std::string(table, sizeof(table)) == "xref";
    ::close(fd);
    return bWhole;
}

} // namespace

CReplacingDevice::CReplacingDevice(CReplacingFile& file) : m_file(file) {
    if (m_file.IsGood() &&
        !m_device.open(m_file.Descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        m_file.Fail("writing failed (" + m_device.errorString().toStdString() + ")");
    }
}

CReplacingDevice::~CReplacingDevice() {
    if (!m_device.isOpen()) {
        return;
    }
    m_device.flush();
    if (m_device.error() != QFileDevice::NoError) {
        m_file.Fail("writing failed (" + m_device.errorString().toStdString() + ")");
    }
    m_device.close();
}

CPrintedFile::CPrintedFile(QPrinter& printer) : m_path(printer.outputFileName()) {
    if (m_path.isEmpty()) {
        return;
    }
    m_file.emplace(PathFromQ(m_path), OutputName::Chosen);
    if (m_file->IsGood()) {
        printer.setOutputFileName(PathToQ(m_file->Temporary().string()));
    }
}

std::string CPrintedFile::Fault() const {
    return m_file ? m_file->Fault() : std::string();
}

void CPrintedFile::GiveBack(QPrinter& printer) const {
    if (!m_path.isEmpty()) {
        printer.setOutputFileName(m_path);
    }
}

// A printer says nothing of why its file came out short; a write of our own at the file's end
// finds out (a full disk, a file-size limit) before the file goes.
ReplaceOutcome CPrintedFile::PutInPlace(bool bPrinted) {
    if (!m_file) {
        return {};
    }
    if (m_file->IsGood() && (!bPrinted || !IsWholePdf(m_file->Temporary()))) {
        const std::vector<char> probe(std::size_t{1} << 16);
        m_bWriteFailed = ::lseek(m_file->Descriptor(), 0, SEEK_END) >= 0 &&
                         !m_file->Write(probe.data(), probe.size());
        if (!m_bWriteFailed) {
            m_file->Fail(bPrinted ? "the printer did not end the file" : "nothing was printed");
        }
    }
    return m_file->Commit();
}

std::string OutputFailure(const char* what, const QString& path, const ReplaceOutcome& outcome,
                          bool bHadFile) {
    const std::string name = path.toStdString();
    if (outcome.bReplaced) {
        return std::string("The ") + what + " was written to \"" + name + "\", but " +
               outcome.fault + ".";
    }
    return std::string("The ") + what + " cannot be written to \"" + name + "\": " + outcome.fault +
           (bHadFile ? "; the earlier file there is unchanged." : ".");
}
