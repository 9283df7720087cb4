#pragma once
// The regional office table, the office address file and the office index file.
#include <QString>
#include <optional>

#include "platform/option_texts.h"
#include "platform/request_declaration.h"

inline const QString kOfficeFileName = QStringLiteral("QuorinGasBoosterAddresses.txt");
inline const QString kOfficeIndexFileName = QStringLiteral("QCompanyIdx02.dat");

// Longest office line kept from the office file; the rest of a longer line is dropped.
constexpr int kMaxOfficeLineLength = 255;
// Largest office file read, far above any real one (twelve regions of eight lines
// take a few kilobytes): a larger file, like a device or a pipe, is not read at all.
constexpr qint64 kMaxOfficeFileSize = 1024 * 1024;

// OfficeIndex := 1; entries 0..9 get the built-in offices, 10 and 11 are emptied.
void FillBuiltInOffices();

// Replaces the table from the office file (platform::ProgramFile), when there is one.
// Problems with the file are reported through platform::AppDialogs(); whatever was
// read before a problem is kept, and nothing beyond the twelfth region. A file that
// leaves no office listed is always reported, so the table is never empty unsaid.
void LoadOfficeFile();

// Reads OfficeIndex from the index file (platform::UserFile); when the file
// is missing a negative index becomes 1. A file shorter than four bytes is
// reported and leaves the index as it was.
void ReadOfficeIndexFile();

// Writes OfficeIndex to the index file (a temporary file renamed into place);
// false when it could not be written, with the reason in `error` when given.
bool WriteOfficeIndexFile(QString* error = nullptr);

// The office the program starts with: built-in table, office file, index file.
void LoadStartUpOffices();

// Whether the entry at `index` lies in the table and has a region label, i.e. is
// an office of the introduction screen's list.
bool IsListedOffice(int index);
// Whether any entry of the table is a listed office.
bool AnyOfficeListed();

// An OfficeIndex that is not a listed office becomes the first listed office (0 when
// none is), the office the introduction screen would choose, so printouts never
// fall on a missing office.
void KeepOfficeIndexInList();

// The option `office` with its help, and the office it names: an index 0..11 whose table
// entry is filled, or `fallback` without the option; nullopt with the refusal.
platform::OptionDeclaration OfficeOption(const QString& help = QString());
std::optional<int> ReadOfficeOption(const platform::OptionTexts& options, int fallback, platform::Refusal& refusal);
