// The start-up steps of a program, before its first screen: opening its data files and
// reading the control files into the program context.
#pragma once

#include <initializer_list>

#include "shared/course_file.h"
#include "shared/data_files.h"

namespace shared {

class Program;

// Opens |files| for input-output in the order given (programs give them in the order
// GOLFSTAT, MEMBER, COURSE). A status other than "00" is the fatal start-up error
// "<FILE> FILE OPEN ERROR = " with that status.
void OpenDataFiles(Program& program, std::initializer_list<DataFile> files);

// Read colours: sets the program's colour set from COLOR.CTL (never fails).
void ReadColours(Program& program);

// Read working date: sets the program's working date from DATE.CTL; a failed read (missing,
// empty, unreadable, or not a valid date: "39") is the fatal start-up error "DATE READ ERROR = ".
void ReadWorkingDate(Program& program);

// The start-up of every program that works on the course, in this order: OpenDataFiles, the
// course check, ReadColours, ReadWorkingDate and the keyboard set up. Each failure is the
// fatal start-up error of its step. The course record the check read.
CourseRecord StartOnTheCourse(Program& program, std::initializer_list<DataFile> files);

}  // namespace shared
