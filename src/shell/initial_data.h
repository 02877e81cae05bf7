// The screen "DANE WSTĘPNE" (job number, element name, results name), the check of a
// typed file name and the write test of the working directory.
#pragma once
#include <string>

// Creates and erases "test.xyz"; when that fails: the message and InputStatus := 1.
void CheckDirectoryWritable();
// The message of a working directory that cannot be written.
void ShowDirectoryNotWritable();
// Whether a results file of this name can be made in the working directory: a name
// holding \ / : * ? " < > | is refused, any other is tried by creating and erasing
// name + ".xyz". A refusal beeps and shows its message.
bool IsValidFileName(const std::string& name);
// Esc in any field ends the screen keeping what was typed; Up in a field goes back one.
void EditInitialData();
// The results-name field: InputStatus 3 after Up (the name then keeps the results
// file's name), else the name is tested and the results file follows it.
void EditResultsFileName();
