#pragma once
// The regional office table, the office address file and the office index file.
#include <QString>

inline const QString kOfficeFileName = QStringLiteral("QuorinGasBoosterAddresses.txt");
inline const QString kOfficeIndexFileName = QStringLiteral("QCompanyIdx02.dat");

// OfficeIndex := 1; entries 0..9 get the built-in offices, 10 and 11 are emptied.
void FillBuiltInOffices();

// Replaces the table from the office file beside the executable, when there is one.
void LoadOfficeFile();

// Reads OfficeIndex from the index file beside the executable; when the file
// is missing a negative index becomes 1.
void ReadOfficeIndexFile();

// Writes OfficeIndex to the index file (a temporary file renamed into place);
// false when it could not be written.
bool WriteOfficeIndexFile();

// The office the program starts with: built-in table, office file, index file.
void LoadStartUpOffices();
