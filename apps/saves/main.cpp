// bowfall-saves: looks into the game's save files.
//   show FILE        print the decoded graph as JSON
//   rewrite IN OUT   read IN as its save record and write it back with the game's writer
//   check DIR        say for each of the eight files in DIR whether it is missing, valid or corrupt

#include "apps/saves/saves_commands.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "show" && argc == 3) return saves_tool::show(argv[2], std::cout, std::cerr);
    if (command == "rewrite" && argc == 4) return saves_tool::rewrite(argv[2], argv[3], std::cerr);
    if (command == "check" && argc == 3) return saves_tool::check(argv[2], std::cout);
    std::cerr << "usage: bowfall-saves show FILE | rewrite IN OUT | check DIR\n";
    return 2;
}
