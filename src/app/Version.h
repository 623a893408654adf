#pragma once

#include "app/BuildVersion.h"

#include <QString>

// The application's version record.
struct VersionRecord {
    int major;
    int minor;
    int revision;
    int stage; // 2 marks a beta build, 3 a release
    int nonRelease;
};

// From the version record at the top of CMakeLists.txt, the one place it is kept.
inline constexpr VersionRecord BuildVersion{TESSELO_VERSION_MAJOR, TESSELO_VERSION_MINOR,
                                            TESSELO_VERSION_REVISION, TESSELO_VERSION_STAGE,
                                            TESSELO_VERSION_NONRELEASE};
inline constexpr int BetaStage = 2;
// Whether this build is a beta: decided by the version stage, when it is built.
inline constexpr bool BetaBuild = BuildVersion.stage == BetaStage;

// "1.00.00", and for a beta "1.00.00.02": numbers after the first have at
// least two digits.
QString VersionText(const VersionRecord& version, bool beta);

// The version text of this build.
QString ProgramVersion();

// The marks of the flags that are set, for the title and the About window:
// " BETA", " \u2013 Admin", in this order.
QString BuildFlagsSuffix(bool beta, bool developerMode);
