#pragma once
// Standard streams and small helpers for the examora-cli commands.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace examora::cli {

// Exit codes of every command.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1; // the command could not do its work
constexpr int kExitUsage = 2;   // wrong arguments

// Writes the command's usage line to standard error; returns kExitUsage.
int usageError(const QString& commandName);

void writeOut(const QByteArray& bytes);
void writeOutLine(const QString& text); // UTF-8 and "\n"
void writeErrLine(const QString& text); // UTF-8 and "\n"
QByteArray readAllStdin();

// The value after `--name` in `args` (removed from `args`), or nothing.
// Returns false when the option is present without a value.
bool takeOption(QStringList& args, const QString& name, QString* value);
// Whether `--name` is in `args` (removed from `args`).
bool takeFlag(QStringList& args, const QString& name);

} // namespace examora::cli
