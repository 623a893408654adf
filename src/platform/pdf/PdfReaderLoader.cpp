/*
 * Finds and opens the PDF reader module once per process, then hands out its entry point. The
 * candidate files are a folder fixed relative to the running program's own folder, then the
 * absolute folders of the program's run path, which is read from its own dynamic section in
 * memory. The first candidate that exists is opened. Its result, an entry point or an error, is
 * cached in `loaded` under loaderMutex, so every later LoadPdfReader returns it.
 * LookForPdfReaderAtForTests swaps the candidate list and clears that cache.
 */
#include "platform/pdf/PdfReaderLoader.h"

#include "platform/DebugLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <algorithm>
#include <mutex>

#ifndef TESSELO_PDF_READER_FROM_BINDIR
#error "TESSELO_PDF_READER_FROM_BINDIR: the module's folder relative to the programs' folder"
#endif

namespace platform {

namespace {

// Guards both globals below and is held for the whole search and dlopen, so only one thread runs
// load at a time.
std::mutex loaderMutex;
// Holds failures too: after a failed load nothing is retried until LookForPdfReaderAtForTests
// resets it.
std::optional<PdfReaderEntry> loaded;     // guarded by loaderMutex
// When set, replaces PdfReaderModuleFiles() as the candidates; nullopt goes back to them.
std::optional<QStringList> filesForTests; // guarded by loaderMutex

// /proc/self/exe links to the running program's file; an empty target leaves PdfReaderModuleFiles
// with no candidates at all.
QString programFolder() {
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return program.isEmpty() ? QString() : QFileInfo(program).absolutePath();
}

// A PT_LOAD segment occupies dlpi_addr + p_vaddr for p_memsz bytes; used to tell whether DT_STRTAB
// already holds a mapped address.
bool inLoadedSegment(const dl_phdr_info& object, ElfW(Addr) address) {
    for (ElfW(Half) i = 0; i < object.dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = object.dlpi_phdr[i];
        const ElfW(Addr) start = object.dlpi_addr + segment.p_vaddr;
        if (segment.p_type == PT_LOAD && address >= start && address < start + segment.p_memsz) {
            return true;
        }
    }
    return false;
}

// The run path (DT_RUNPATH, else DT_RPATH) of the first object, the program.
int readRunPath(dl_phdr_info* object, size_t, void* target) {
    // Without a PT_DYNAMIC header there is no run path, and the target string stays empty.
    const ElfW(Dyn)* dynamic = nullptr;
    for (ElfW(Half) i = 0; i < object->dlpi_phnum; ++i) {
        if (object->dlpi_phdr[i].p_type == PT_DYNAMIC) {
            dynamic = reinterpret_cast<const ElfW(Dyn)*>(object->dlpi_addr +
                                                         object->dlpi_phdr[i].p_vaddr);
        }
    }
    if (dynamic == nullptr) {
        return 1;
    }
    ElfW(Addr) strings = 0;
    std::optional<ElfW(Xword)> runPath;
    std::optional<ElfW(Xword)> oldRunPath;
    // The run-path entries hold offsets into the string table, not addresses; the array ends at
    // DT_NULL.
    for (const ElfW(Dyn)* entry = dynamic; entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag == DT_STRTAB) {
            strings = entry->d_un.d_ptr;
        } else if (entry->d_tag == DT_RUNPATH) {
            runPath = entry->d_un.d_val;
        } else if (entry->d_tag == DT_RPATH) {
            oldRunPath = entry->d_un.d_val;
        }
    }
    // glibc rewrites the string table's address to where it is loaded on most
    // architectures; where it does not, it is still relative to the object.
    if (!inLoadedSegment(*object, strings)) {
        strings += object->dlpi_addr;
    }
    // DT_RUNPATH is used over DT_RPATH when both are present.
    const std::optional<ElfW(Xword)> offset = runPath ? runPath : oldRunPath;
    // If the string table still lies outside every loaded segment, nothing is read and the run
    // path stays empty.
    if (offset && inLoadedSegment(*object, strings)) {
        *static_cast<QString*>(target) =
            QString::fromUtf8(reinterpret_cast<const char*>(strings + *offset));
    }
    return 1; // the program is the first object; the libraries are not asked
}

// Example: run path "$ORIGIN/../lib:/opt/x" with origin /usr/bin gives /usr/lib and /opt/x.
QStringList runPathFolders(const QString& origin) {
    QString runPath;
    dl_iterate_phdr(readRunPath, &runPath);
    QStringList folders;
    for (QString folder : runPath.split(u':', Qt::SkipEmptyParts)) {
        folder.replace(QStringLiteral("${ORIGIN}"), origin)
            .replace(QStringLiteral("$ORIGIN"), origin);
        // A relative folder would be the current folder's; $LIB and the like
        // are the loader's to expand.
        if (QDir::isAbsolutePath(folder) && !folder.contains(u'$')) {
            folders.append(QDir::cleanPath(folder));
        }
    }
    return folders;
}

// Only the first existing file is tried; if it fails to open or lacks the entry, later candidates
// are not tried. An empty list can only come from an unknown program folder.
PdfReaderEntry load(const QStringList& files) {
    const auto found = std::find_if(files.begin(), files.end(),
                                    [](const QString& file) { return QFileInfo(file).isFile(); });
    if (found == files.end()) {
        return {nullptr,
                files.isEmpty()
                    ? QStringLiteral("the running program's folder is unknown")
                    : QStringLiteral("not found at %1").arg(files.join(QStringLiteral(", ")))};
    }
    const QByteArray path = QFile::encodeName(*found);
    // Kept loaded until the process ends: libqpdf is not made to be unloaded.
    void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return {nullptr, QString::fromLocal8Bit(dlerror())};
    }
    // A module built with other parameters exports another versioned name, so this lookup fails
    // instead of calling it wrongly.
    void* entry = dlsym(module, pdfreader::EntryPointName);
    if (entry == nullptr) {
        return {nullptr, QStringLiteral("%1 has no %2: %3")
                             .arg(*found, QLatin1String(pdfreader::EntryPointName),
                                  QString::fromLocal8Bit(dlerror()))};
    }
    return {reinterpret_cast<decltype(&tesselo_pdf_reader_read_embedded_file_1)>(entry), {}};
}

} // namespace

// The first candidate is the cleaned path origin/TESSELO_PDF_READER_FROM_BINDIR/module. Run-path
// candidates follow, skipping any that are textually equal to one already listed.
QStringList PdfReaderModuleFiles() {
    const QString origin = programFolder();
    if (origin.isEmpty()) {
        return {};
    }
    QStringList files{QDir::cleanPath(origin + u'/' +
                                      QStringLiteral(TESSELO_PDF_READER_FROM_BINDIR) + u'/' +
                                      QLatin1String(pdfreader::ModuleFileName))};
    for (const QString& folder : runPathFolders(origin)) {
        const QString file = folder + u'/' + QLatin1String(pdfreader::ModuleFileName);
        if (!files.contains(file)) {
            files.append(file);
        }
    }
    return files;
}

// Concurrent first callers wait on the lock and all receive the one result; only the call that
// loads writes the debug log.
PdfReaderEntry LoadPdfReader() {
    const std::lock_guard lock(loaderMutex);
    if (!loaded) {
        loaded = load(filesForTests ? *filesForTests : PdfReaderModuleFiles());
        if (loaded->read == nullptr) {
            debugLog(QStringLiteral("PDF reader: cannot load %1: %2")
                         .arg(QLatin1String(pdfreader::ModuleFileName), loaded->error));
        }
    }
    return *loaded;
}

// Clearing loaded makes the next LoadPdfReader search again; the earlier module handle is never
// closed.
void LookForPdfReaderAtForTests(std::optional<QStringList> files) {
    const std::lock_guard lock(loaderMutex);
    filesForTests = std::move(files);
    loaded.reset();
}

} // namespace platform
