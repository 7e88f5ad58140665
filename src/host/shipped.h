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

/// The privacy policy page shipped with this program: beside the installed program
/// (<bin>/../share/doc/tallymora/privacy.html), then in the source tree the program was
/// built from, then at the installed location of the configured prefix.
std::string ShippedPrivacyPolicyUrl();

}  // namespace host
