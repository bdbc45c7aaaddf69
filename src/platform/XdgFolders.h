#pragma once

// The folders that the XDG base directory rules name through the environment.

namespace pictureboard {

/// A relative path in one of those variables is invalid, and is to be ignored as though it were not set. This
/// unsets each such variable and drops the relative entries of the lists, so that Qt, and every program that
/// this one starts, take the default in its place: a start from another working folder finds the same work.
/// Call it first, before anything asks for a folder.
void ignoreRelativeXdgFolders();

}  // namespace pictureboard
