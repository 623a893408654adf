// The settings loader on any config.json: it never crashes, and what the
// program writes at quit loads back as the same two folders.
#include "FuzzSupport.h"

#include "app/Settings.h"

#include <QDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    app::Settings settings;
    settings.context.dataFolder = ScratchFile(QStringLiteral("data"));
    QDir().mkpath(settings.context.dataFolder);
    const QString file = QDir(settings.context.dataFolder).filePath(QStringLiteral("config.json"));
    WriteScratch(file,
                 QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    app::LoadSettings(settings);

    if (!app::WriteSettings(settings).Done()) {
        FuzzFailure("the settings cannot be written");
    }
    const QString documents = settings.documentsFolder;
    const QString templates = settings.templatesFolder;
    app::LoadSettings(settings);
    if (settings.documentsFolder != documents || settings.templatesFolder != templates) {
        FuzzFailure("the written settings load back as other folders");
    }
    return 0;
}
