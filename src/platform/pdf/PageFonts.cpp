#include "platform/pdf/PageFonts.h"

#include "platform/pdf/PangoText.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>

namespace platform::pdftext {

namespace {

const char* const PageFamily = "Liberation Sans";
// Regular, bold, italic and bold italic: without all four the page would
// need the system's choice of a stand-in, so the default font map is used.
constexpr int PageFaces = 4;

struct PageFaceSet {
    FcConfig* config = nullptr;    // just the page's faces; null when not all were found
    FcCharSet* coverage = nullptr; // the characters every one of them has
};

PageFaceSet findPageFaces() {
    PageFaceSet faces;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(PageFamily));
    FcPatternAddString(pattern, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_CHARSET, nullptr);
    FcFontSet* found = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    if (found == nullptr) {
        return faces;
    }
    FcConfig* config = FcConfigCreate();
    FcCharSet* coverage = nullptr;
    int added = 0;
    for (int i = 0; i < found->nfont; ++i) {
        FcChar8* file = nullptr;
        FcCharSet* characters = nullptr;
        if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetCharSet(found->fonts[i], FC_CHARSET, 0, &characters) != FcResultMatch ||
            !FcConfigAppFontAddFile(config, file)) {
            continue;
        }
        FcCharSet* narrowed =
            coverage ? FcCharSetIntersect(coverage, characters) : FcCharSetCopy(characters);
        if (coverage) {
            FcCharSetDestroy(coverage);
        }
        coverage = narrowed;
        ++added;
    }
    FcFontSetDestroy(found);
    // The page asks for "Arial"; Liberation Sans has its metrics.
    static const char* const alias = "<?xml version=\"1.0\"?><fontconfig><alias binding=\"same\">"
                                     "<family>Arial</family><accept><family>Liberation Sans"
                                     "</family></accept></alias></fontconfig>";
    if (added < PageFaces || coverage == nullptr ||
        !FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(alias), FcFalse)) {
        FcConfigDestroy(config);
        if (coverage) {
            FcCharSetDestroy(coverage);
        }
        return faces;
    }
    // The files are fixed for the life of the process: never look for changes.
    FcConfigSetRescanInterval(config, 0);
    faces.config = config;
    faces.coverage = coverage;
    return faces;
}

// Found once per process and kept to its end, like fontconfig's own configuration.
const PageFaceSet& pageFaces() {
    static const PageFaceSet faces = findPageFaces();
    return faces;
}

} // namespace

PangoFontMap* pageFontMap() {
    if (pageFaces().config == nullptr) {
        return nullptr;
    }
    // Pango's font maps belong to one thread each.
    thread_local const GObjectPtr<PangoFontMap> map = [] {
        GObjectPtr<PangoFontMap> created(
            pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
        if (created) {
            pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(created.get()), pageFaces().config);
        }
        return created;
    }();
    return map.get();
}

bool pageFontsCover(const QString& family, const QString& text) {
    const PageFaceSet& faces = pageFaces();
    if (faces.config == nullptr ||
        family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) != 0) {
        return false;
    }
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.cbegin(), characters.cend(),
                       [&faces](uint c) { return FcCharSetHasChar(faces.coverage, c); });
}

} // namespace platform::pdftext
