// The settings loader on any config.json: it never crashes, and what the
// program writes at quit loads back as the same two folders.
#include "FuzzSupport.h"

#include "app/modGolbalVariables.h"
#include "app/mod_Setting.h"

#include <QDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace modGolbalVariables;
    ProgrammDataPath = ScratchFile(QStringLiteral("data"));
    QDir().mkpath(ProgrammDataPath);
    ConfigSaveFile = QStringLiteral("config.json");
    const QString file = QDir(ProgrammDataPath).filePath(ConfigSaveFile);
    WriteScratch(file,
                 QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    Save_Path_Documents.clear();
    Save_Path_Templates.clear();
    mod_Setting::LoadSetting();

    if (!mod_Setting::WriteSettings()) {
        FuzzFailure("the settings cannot be written");
    }
    const QString documents = Save_Path_Documents;
    const QString templates = Save_Path_Templates;
    mod_Setting::LoadSetting();
    if (Save_Path_Documents != documents || Save_Path_Templates != templates) {
        FuzzFailure("the written settings load back as other folders");
    }
    return 0;
}
