#pragma once

#include <string>
#include <vector>

// The naming and the server picker of the terminal tab page.
namespace corvane::SshTabs {

// The name of a new terminal tab on a server called `name`: the name itself
// while no tab has it, else name(n) with n one more than the largest number
// among the tabs called exactly name(digits), or 1.
std::string nextName(const std::string& name, const std::vector<std::string>& existing);

// Columns of the server picker on a screen `width` wide: cards of about 150
// pixels in the width less 14 pixels of margins; at least one.
int pickerColumns(double width);

} // namespace corvane::SshTabs
