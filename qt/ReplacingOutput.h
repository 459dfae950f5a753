#pragma once

#include "platform/ReplacingFile.h"

#include <QFile>
#include <QString>

#include <optional>
#include <string>

class QPrinter;

// The Qt side of CReplacingFile, for the files Qt writes itself (the PDFs of QPdfWriter and of a
// printer told to print into a file): they go into the temporary beside the target, with the same
// refusals of whatever is not a regular file, and take the target's name only once whole.

// A QFile writing into the temporary of a replacing file, for a writer that wants a device; a
// write that failed is told to the file when this goes, so that it is never put in place.
class CReplacingDevice {
public:
    explicit CReplacingDevice(CReplacingFile& file);
    ~CReplacingDevice();
    CReplacingDevice(const CReplacingDevice&) = delete;
    CReplacingDevice& operator=(const CReplacingDevice&) = delete;

    QFile& Device() { return m_device; }

private:
    CReplacingFile& m_file;
    QFile m_device;
};

// The file a printer prints into, when it prints into one: from construction on, the printer
// prints into a temporary beside the file its output file name names, which PutInPlace renames
// over that file once the printer has ended its document, if the PDF came out whole. A printer
// that prints on paper is left as it is, and this does nothing.
class CPrintedFile {
public:
    explicit CPrintedFile(QPrinter& printer);

    // Why the printer must not print at all (the file it names cannot be written); empty else.
    std::string Fault() const;
    // The file the printer's output file name named, empty for a printer on paper.
    const QString& Path() const { return m_path; }
    bool HadFile() const { return m_file && m_file->HadFile(); }
    // Names the printer's file again, as it was named before it was redirected.
    void GiveBack(QPrinter& printer) const;
    // After the printer ended its document: puts the PDF in place, or, when `bPrinted` is false
    // or the PDF is not whole, removes it and keeps the earlier file.
    ReplaceOutcome PutInPlace(bool bPrinted);
    // The file could not be written (a full disk, a file-size limit): the reason a printer that
    // failed cannot give, which the outcome of PutInPlace then holds.
    bool WriteFailed() const { return m_bWriteFailed; }

private:
    QString m_path;
    std::optional<CReplacingFile> m_file;
    bool m_bWriteFailed = false;
};

// Why an output was not written, as a message: "The <what> cannot be written to "<path>":
// <fault>." with what became of an earlier file there, or, when only the flush of the folder
// failed, "The <what> was written to "<path>", but <fault>."
std::string OutputFailure(const char* what, const QString& path, const ReplaceOutcome& outcome,
                          bool bHadFile);
