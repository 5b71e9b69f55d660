// The manual's pages: every local href and src names an existing file (and its #fragment an id
// on that page), every page is reached from index.html by links, and nothing is fetched from
// the network (no scripts, no web fonts, no remote pictures or style sheets).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kManual = MANUAL_FOLDER;

struct Reference {
    std::string szAttribute;  // "href" or "src"
    std::string szValue;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The values of an attribute written name="value", after white space, anywhere in the text
// (the name in any letter case).
std::vector<std::string> AttributeValues(const std::string& text, const std::string& name) {
    const std::string lower = Lower(text);
    const std::string opening = name + "=\"";
    std::vector<std::string> values;
    for (size_t at = lower.find(opening); at != std::string::npos;
         at = lower.find(opening, at + 1)) {
        if (at == 0 || !std::isspace(static_cast<unsigned char>(lower[at - 1]))) continue;
        const size_t start = at + opening.size();
        const size_t end = text.find('"', start);
        if (end == std::string::npos) break;
        values.push_back(text.substr(start, end - start));
    }
    return values;
}

std::vector<Reference> ReferencesIn(const std::string& text) {
    std::vector<Reference> refs;
    for (const char* pszAttribute : {"href", "src"})
        for (const std::string& value : AttributeValues(text, pszAttribute))
            refs.push_back({pszAttribute, value});
    return refs;
}

bool IsRemote(const std::string& value) {
    return value.starts_with("http://") || value.starts_with("https://") ||
           value.starts_with("//") || value.starts_with("mailto:");
}

// The manual's pages by their names relative to the folder ("index.html", ...).
std::map<std::string, std::string> Pages() {
    std::map<std::string, std::string> pages;
    for (const auto& entry : fs::recursive_directory_iterator(kManual))
        if (entry.path().extension() == ".html")
            pages[entry.path().lexically_relative(kManual).string()] = ReadFile(entry.path());
    return pages;
}

// The page a local reference on szPage names, relative to the manual's folder, and its fragment.
std::pair<std::string, std::string> Target(const std::string& szPage, const std::string& value) {
    const size_t nHash = value.find('#');
    const std::string file = value.substr(0, nHash);
    const std::string fragment = nHash == std::string::npos ? "" : value.substr(nHash + 1);
    const fs::path path = file.empty() ? fs::path(szPage)
                                       : (fs::path(szPage).parent_path() / file).lexically_normal();
    return {path.string(), fragment};
}

TEST(Manual, HasAnIndexAndOneStyleSheet) {
    EXPECT_TRUE(fs::is_regular_file(kManual / "index.html"));
    EXPECT_TRUE(fs::is_regular_file(kManual / "style.css"));
    EXPECT_GE(Pages().size(), 5u);
}

TEST(Manual, EveryLocalLinkAndPictureResolves) {
    const auto pages = Pages();
    for (const auto& [szPage, text] : pages) {
        for (const Reference& ref : ReferencesIn(text)) {
            SCOPED_TRACE(szPage + ": " + ref.szAttribute + "=\"" + ref.szValue + "\"");
            EXPECT_FALSE(ref.szValue.empty());
            if (IsRemote(ref.szValue)) {
                // Only a link the reader follows may leave the manual.
                EXPECT_EQ(ref.szAttribute, "href");
                continue;
            }
            const auto [file, fragment] = Target(szPage, ref.szValue);
            EXPECT_FALSE(file.starts_with("..")) << "outside the manual";
            EXPECT_TRUE(fs::is_regular_file(kManual / file)) << file << " is missing";
            if (fragment.empty()) continue;
            const auto page = pages.find(file);
            ASSERT_NE(page, pages.end()) << "a fragment on something not a page";
            const auto ids = AttributeValues(page->second, "id");
            EXPECT_NE(std::find(ids.begin(), ids.end(), fragment), ids.end())
                << "no id \"" << fragment << "\" on " << file;
        }
    }
}

TEST(Manual, EveryPageIsReachedFromTheIndex) {
    const auto pages = Pages();
    std::set<std::string> reached{"index.html"};
    std::vector<std::string> todo{"index.html"};
    while (!todo.empty()) {
        const std::string szPage = todo.back();
        todo.pop_back();
        for (const std::string& value : AttributeValues(pages.at(szPage), "href")) {
            if (IsRemote(value)) continue;
            const std::string file = Target(szPage, value).first;
            if (pages.contains(file) && reached.insert(file).second) todo.push_back(file);
        }
    }
    for (const auto& entry : pages)
        EXPECT_TRUE(reached.contains(entry.first)) << entry.first << " is not linked";
}

// What in a page or the style sheet would run code or reach the network: "" when nothing.
std::string NetworkOrScript(const std::string& text) {
    const std::string lower = Lower(text);
    for (const char* pszCode : {"<script", "@import", "@font-face"})
        if (lower.find(pszCode) != std::string::npos) return pszCode;
    for (size_t at = lower.find("url("); at != std::string::npos; at = lower.find("url(", at + 1)) {
        const size_t start = lower.find_first_not_of(" \t'\"", at + 4);
        if (start != std::string::npos && IsRemote(lower.substr(start, 8)))
            return lower.substr(at, 40);
    }
    return {};
}

TEST(Manual, NeedsNoNetworkAndRunsNoScripts) {
    std::map<std::string, std::string> files = Pages();
    files["style.css"] = ReadFile(kManual / "style.css");
    for (const auto& [szName, text] : files) {
        SCOPED_TRACE(szName);
        EXPECT_EQ(NetworkOrScript(text), "");
        if (szName.ends_with(".html")) {
            EXPECT_TRUE(text.starts_with("<!DOCTYPE html>"));
            EXPECT_NE(text.find("href=\"style.css\""), std::string::npos) << "no style sheet";
        }
    }
}

}  // namespace
