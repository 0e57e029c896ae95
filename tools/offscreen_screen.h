#pragma once
// The commands that look at windows start the program in processes of their
// own; unless QT_QPA_PLATFORM is set they put it on the offscreen platform
// with a 1024 x 768 screen, so that windows have the room a child's screen
// gives them. The screen description is compiled into the command (its
// resource :/tools/offscreen-1024x768.json) and written to `scratch` for the
// platform to read.
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>

namespace rekenbord::tools {

// False (after saying why) when the description cannot be written.
inline bool useOffscreenScreen(QProcessEnvironment& env, const QTemporaryDir& scratch)
{
    if (!env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return true;
    const QString config = scratch.filePath(QStringLiteral("screen.json"));
    if (!scratch.isValid() || !QFile::copy(QStringLiteral(":/tools/offscreen-1024x768.json"), config)) {
        std::fputs("Cannot write the screen description for the offscreen platform\n", stderr);
        return false;
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    return true;
}

} // namespace rekenbord::tools
