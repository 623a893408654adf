// The settings loader on any config.json: it never crashes, and what the
// program writes at quit loads back as the same two folders.
#include "FuzzSupport.h"

#include "app/Globals.h"
#include "app/Settings.h"

#include <QDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace globals;
    dataFolder = ScratchFile(QStringLiteral("data"));
    QDir().mkpath(dataFolder);
    settingsFileName = QStringLiteral("config.json");
    const QString file = QDir(dataFolder).filePath(settingsFileName);
    WriteScratch(file,
                 QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    documentsFolder.clear();
    templatesFolder.clear();
    settings::LoadSettings();

    if (!settings::WriteSettings()) {
        FuzzFailure("the settings cannot be written");
    }
    const QString documents = documentsFolder;
    const QString templates = templatesFolder;
    settings::LoadSettings();
    if (documentsFolder != documents || templatesFolder != templates) {
        FuzzFailure("the written settings load back as other folders");
    }
    return 0;
}
