#include "platform/pdf/PageFonts.h"

#include "platform/pdf/PangoText.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace platform::pdftext {

namespace {

const char* const PageFaceFiles[] = {"TesseloSans-Regular.ttf", "TesseloSans-Bold.ttf",
                                     "TesseloSans-Italic.ttf", "TesseloSans-BoldItalic.ttf"};

// The page asks for "Arial"; Tesselo Sans has its metrics. Ahead of whatever
// the system's configuration makes of "Arial".
const char* const ArialRule = "<?xml version=\"1.0\"?><fontconfig><alias binding=\"strong\">"
                              "<family>Arial</family><prefer><family>Tesselo Sans</family>"
                              "</prefer></alias></fontconfig>";

bool WriteOut(const QString& path, const QResource& resource) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(resource.data()), resource.size()) ==
               resource.size() &&
           file.commit();
}

// A face file's table directory: each table's tag, checksum, place and
// length, so that faces differing anywhere differ here. Naming a folder after
// it costs a few hundred bytes of hashing instead of the whole files.
QByteArray TableDirectory(const QResource& face) {
    const auto* bytes = reinterpret_cast<const uchar*>(face.data());
    const qint64 size = face.size();
    if (size < 12) {
        return QByteArray(reinterpret_cast<const char*>(bytes), size);
    }
    const qint64 tables = (qint64(bytes[4]) << 8) | bytes[5];
    return QByteArray(reinterpret_cast<const char*>(bytes), std::min(size, 12 + 16 * tables));
}

// fontconfig reads fonts from files only. The faces are compiled in and
// written to the user's cache, in a folder named after their tables: a file
// there is written whole or not at all, and another build's faces go to
// another folder, so a program already reading them is never surprised. A
// cache nobody can write to leaves a folder of this process.
struct FaceFiles {
    QStringList files;
    QString cacheFolder; // for fontconfig's cache of them; empty for a folder of this process
};

FaceFiles WritePageFaceFiles() {
    std::vector<std::unique_ptr<QResource>> resources;
    QByteArray fingerprint;
    for (const char* name : PageFaceFiles) {
        resources.push_back(
            std::make_unique<QResource>(QStringLiteral(":/tesselo/fonts/") + QLatin1String(name)));
        const QResource& resource = *resources.back();
        if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
            qWarning() << "The page's font is missing from the program:" << name;
            return {};
        }
        fingerprint += TableDirectory(resource);
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QStringList folders;
    QString cacheFolder;
    if (!cache.isEmpty()) {
        const QByteArray id =
            QCryptographicHash::hash(fingerprint, QCryptographicHash::Sha256).toHex().left(16);
        folders << QDir(cache).filePath(QStringLiteral("tesselo/fonts-") + QLatin1String(id));
        cacheFolder = QDir(cache).filePath(QStringLiteral("tesselo/fontconfig"));
        // Made here, not by fontconfig: its mkdir fails when another process
        // made the folder a moment before, and it then says on stderr that it
        // has no writable cache.
        if (!QDir().mkpath(cacheFolder)) {
            cacheFolder.clear();
        }
    }
    static std::unique_ptr<QTemporaryDir> ownFolder;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt == 1) {
            ownFolder = std::make_unique<QTemporaryDir>();
            if (!ownFolder->isValid()) {
                break;
            }
            folders = {ownFolder->path()};
            cacheFolder.clear();
        }
        if (folders.isEmpty() || !QDir().mkpath(folders.first())) {
            continue;
        }
        QStringList files;
        for (size_t i = 0; i < resources.size(); ++i) {
            const QString path = QDir(folders.first()).filePath(QLatin1String(PageFaceFiles[i]));
            if (QFileInfo(path).size() != resources[i]->size() && !WriteOut(path, *resources[i])) {
                break;
            }
            files << path;
        }
        if (files.size() == static_cast<int>(resources.size())) {
            return {files, cacheFolder};
        }
    }
    qWarning() << "The page's fonts could not be written for fontconfig";
    return {};
}

std::atomic<int> systemConfigLoads{0};

// Pango starts fontconfig with its first font map (FcInit, in a thread of
// its own), which loads the system's configuration unless fontconfig already
// has one: about a quarter of a certificate made by a fresh process. Without
// a window nothing else in the process asks fontconfig, so the page's own
// configuration takes that place and the system's is loaded only for a text
// that needs it (fallbackConfig). A window's fonts come from fontconfig's
// current configuration, so a process with one keeps the system's.
void ClaimCurrentConfig(FcConfig* config) {
    const QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || application->inherits("QGuiApplication")) {
        return;
    }
    if (FcConfigSetCurrent(config) != FcTrue) {
        qWarning() << "The page's fonts could not be made fontconfig's configuration";
    }
}

// Reading the faces (names, styles, the letters each has) takes FreeType a
// twentieth of a certificate made by a fresh process. fontconfig keeps what
// it read in a cache file of its own, in the user's cache next to the faces'
// folder, and maps it on later runs; the cache follows the folder's changes
// itself. Without a cache (a folder of this process, or none writable) the
// faces are read every time.
bool UseFaceCache(FcConfig* config, const QString& folder) {
    const QByteArray rule = "<?xml version=\"1.0\"?><fontconfig><cachedir>" +
                            QDir::cleanPath(folder).toHtmlEscaped().toUtf8() +
                            "</cachedir></fontconfig>";
    return FcConfigParseAndLoadFromMemory(
               config, reinterpret_cast<const FcChar8*>(rule.constData()), FcFalse) == FcTrue;
}

bool AddFile(FcConfig* config, const QString& file) {
    return FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(
                                              QFile::encodeName(file).constData())) == FcTrue;
}

// Whether the configuration's own fonts are exactly the given files of one
// folder (fontconfig may spell the folder otherwise: the names are compared).
bool HoldsJust(FcConfig* config, const QStringList& files) {
    const FcFontSet* set = FcConfigGetFonts(config, FcSetApplication);
    if (set == nullptr || set->nfont != files.size()) {
        return false;
    }
    QStringList names;
    for (const QString& file : files) {
        names << QFileInfo(file).fileName();
    }
    for (int i = 0; i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch ||
            names.removeAll(
                QFileInfo(QFile::decodeName(reinterpret_cast<const char*>(file))).fileName()) !=
                1) {
            return false;
        }
    }
    return true;
}

// A configuration of just the page's faces: their folder through
// fontconfig's cache, or, when that fails or the folder holds anything else
// (say a file left half written), the four files read one by one.
FcConfig* ConfigWithFaces(const FaceFiles& faces) {
    FcConfig* config = FcConfigCreate();
    if (config == nullptr) {
        return nullptr;
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(faces.files.first()).path());
    if (!faces.cacheFolder.isEmpty() && UseFaceCache(config, faces.cacheFolder) &&
        FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(folder.constData())) ==
            FcTrue &&
        HoldsJust(config, faces.files)) {
        return config;
    }
    FcConfigDestroy(config);
    config = FcConfigCreate();
    const bool added = config != nullptr &&
                       std::all_of(faces.files.cbegin(), faces.files.cend(),
                                   [config](const QString& file) { return AddFile(config, file); });
    if (!added && config != nullptr) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

struct PageFaceSet {
    QStringList files;
    FcConfig* config = nullptr;    // just the page's faces; null when they could not be set up
    FcCharSet* coverage = nullptr; // the characters every one of them has
};

PageFaceSet FindPageFaces() {
    PageFaceSet faces;
    const FaceFiles written = WritePageFaceFiles();
    faces.files = written.files;
    if (faces.files.isEmpty()) {
        return faces;
    }
    FcConfig* config = ConfigWithFaces(written);
    bool added = config != nullptr;
    FcCharSet* coverage = nullptr;
    const FcFontSet* set = added ? FcConfigGetFonts(config, FcSetApplication) : nullptr;
    for (int i = 0; set != nullptr && i < set->nfont; ++i) {
        FcCharSet* characters = nullptr;
        if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &characters) != FcResultMatch) {
            added = false;
            break;
        }
        FcCharSet* narrowed =
            coverage ? FcCharSetIntersect(coverage, characters) : FcCharSetCopy(characters);
        if (coverage) {
            FcCharSetDestroy(coverage);
        }
        coverage = narrowed;
    }
    if (!added || coverage == nullptr ||
        !FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(ArialRule),
                                        FcFalse)) {
        if (config != nullptr) {
            FcConfigDestroy(config);
        }
        if (coverage) {
            FcCharSetDestroy(coverage);
        }
        faces.files.clear();
        return faces;
    }
    // The files are fixed for the life of the process: never look for changes.
    FcConfigSetRescanInterval(config, 0);
    ClaimCurrentConfig(config);
    faces.config = config;
    faces.coverage = coverage;
    return faces;
}

// Found once per process and kept to its end, like fontconfig's own configuration.
const PageFaceSet& PageFaces() {
    static const PageFaceSet faces = FindPageFaces();
    return faces;
}

// fontconfig, FreeType and HarfBuzz open the files again whenever they need a
// face they do not hold, so a file removed with the cache while the program
// runs is written again, to the same place, with the same bytes.
void RestoreRemovedFaceFiles() {
    const PageFaceSet& faces = PageFaces();
    for (qsizetype i = 0; i < faces.files.size(); ++i) {
        const QString& path = faces.files.at(i);
        if (QFileInfo::exists(path)) {
            continue;
        }
        const QResource resource(QStringLiteral(":/tesselo/fonts/") +
                                 QLatin1String(PageFaceFiles[i]));
        if (!QDir().mkpath(QFileInfo(path).path()) || !WriteOut(path, resource)) {
            qWarning() << "The page's font could not be written again:" << path;
        }
    }
}

// The system's configuration, loaded afresh, plus the page's faces and the
// rule that makes them "Arial". Null when that fails.
FcConfig* FallbackConfig() {
    static FcConfig* const config = []() -> FcConfig* {
        const PageFaceSet& faces = PageFaces();
        if (faces.config == nullptr) {
            return nullptr;
        }
        systemConfigLoads.fetch_add(1, std::memory_order_relaxed);
        FcConfig* created = FcInitLoadConfigAndFonts();
        if (created == nullptr) {
            return nullptr;
        }
        const bool added =
            std::all_of(faces.files.cbegin(), faces.files.cend(),
                        [created](const QString& file) { return AddFile(created, file); });
        if (!added || !FcConfigParseAndLoadFromMemory(
                          created, reinterpret_cast<const FcChar8*>(ArialRule), FcFalse)) {
            FcConfigDestroy(created);
            return nullptr;
        }
        FcConfigSetRescanInterval(created, 0);
        return created;
    }();
    return config;
}

GObjectPtr<PangoFontMap> NewFontMap(FcConfig* config) {
    GObjectPtr<PangoFontMap> created(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    if (created) {
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(created.get()), config);
    }
    return created;
}

} // namespace

PangoFontMap* PageFontMap() {
    if (PageFaces().config == nullptr) {
        return nullptr;
    }
    RestoreRemovedFaceFiles();
    // Pango's font maps belong to one thread each.
    thread_local const GObjectPtr<PangoFontMap> map = NewFontMap(PageFaces().config);
    return map.get();
}

PangoFontMap* FallbackFontMap() {
    FcConfig* config = FallbackConfig();
    if (config == nullptr) {
        return pango_cairo_font_map_get_default();
    }
    RestoreRemovedFaceFiles();
    thread_local const GObjectPtr<PangoFontMap> map = NewFontMap(config);
    return map.get();
}

int SystemConfigurationLoads() {
    return systemConfigLoads.load(std::memory_order_relaxed);
}

bool PageFontsCover(const QString& family, const QString& text) {
    const PageFaceSet& faces = PageFaces();
    if (faces.config == nullptr ||
        family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) != 0) {
        return false;
    }
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.cbegin(), characters.cend(),
                       [&faces](uint c) { return FcCharSetHasChar(faces.coverage, c); });
}

} // namespace platform::pdftext
