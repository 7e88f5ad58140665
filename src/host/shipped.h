#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The files shipped beside the app (the privacy policy page), found where they are
// installed or, in a build tree, in the sources.
namespace host {

/// The page's file name, installed in the documentation folder and kept in docs/.
inline constexpr char kPrivacyPolicyPage[] = "privacy.html";

/// A file:// address of an absolute path, with every byte outside the unreserved set and
/// "/" percent-encoded (so spaces, "#", "?" and non-ASCII names stay part of the path).
std::string FileUrl(const std::filesystem::path& absolute);

/// The first of `candidates` that is a regular file, as a file:// address of its
/// canonical path; the file:// address of the last candidate when none is (the page is
/// then missing, and the browser says so, rather than a store page opening in its place).
std::string FirstFileUrl(const std::vector<std::filesystem::path>& candidates);

/// The source tree that a build folder was configured from, as its CMakeCache.txt names
/// it; empty when `programDirectory` holds no cache of this project.
std::filesystem::path SourceTreeOfBuild(const std::filesystem::path& programDirectory);

/// The privacy policy page for a program in `programDirectory`: where the installed
/// layout puts it (<bin>/../share/doc/tallymora/privacy.html, whatever the prefix), then,
/// in a build folder, docs/ of the sources it was configured from. Nothing of the build
/// machine is compiled in. Empty when the program's folder is unknown.
std::string PrivacyPolicyUrlFor(const std::filesystem::path& programDirectory);

/// The page for this very program, found from /proc/self/exe.
std::string ShippedPrivacyPolicyUrl();

}  // namespace host
