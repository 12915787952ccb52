/*
 * Turns an XML property list into a map of values and back. Reading parses the text into a pugixml
 * tree and walks it by mutual recursion, passing the depth down; an unknown element, or a
 * dictionary entry out of shape, makes the whole read give nothing. Writing visits each value with
 * a `Writer`, which builds the tree that is then saved behind the fixed prologue.
 */
#include "engine/io/PropertyList.h"

#include <pugixml.hpp>

#include <charconv>
#include <sstream>

namespace engine {

namespace {

/// Far beyond any real file, and far below what would overflow the stack.
constexpr int MAX_DEPTH = 64;
constexpr const char* PROLOGUE = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
)";

std::optional<Value> readValue(pugi::xml_node element, int depth);

pugi::xml_node skipToElement(pugi::xml_node node) {
    // Past the last sibling pugixml gives a null node, which ends the loop, so callers test
    // `empty()` for the end.
    while (!node.empty() && node.type() != pugi::node_element)
        node = node.next_sibling();
    return node;
}

pugi::xml_node firstElement(pugi::xml_node parent) {
    return skipToElement(parent.first_child());
}

pugi::xml_node nextElement(pugi::xml_node element) {
    return skipToElement(element.next_sibling());
}

/// Comments and CDATA sections cut a text into several nodes.
std::string textOf(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node piece : element.children())
        text += piece.value();
    return text;
}

/// A number that we cannot hold is carried as it was written.
template <class Number>
Value readNumber(pugi::xml_node element) {
    const std::string text = textOf(element);
    const char* end = text.data() + text.size();
    Number number{};
    // `from_chars` skips no spaces and takes no plus sign, so "12" becomes a number, while " 12",
    // "12a" and, as an integer, 9223372036854775808 stay verbatim and are written back under the
    // same element name.
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    if (result.ec == std::errc() && result.ptr == end)
        return number;
    return Value::Verbatim{element.name(), text};
}

std::optional<ValueMap> readDictionary(pugi::xml_node dictionary, int depth) {
    ValueMap entries;
    // Keys and values alternate as siblings, so each step passes over two elements. A key with no
    // value after it gets a null node, which `readValue` refuses.
    for (pugi::xml_node key = firstElement(dictionary); !key.empty(); key = nextElement(nextElement(key))) {
        std::optional<Value> value = readValue(nextElement(key), depth + 1);
        if (std::string_view(key.name()) != "key" || !value)
            return std::nullopt;
        // Of two equal keys the later one holds.
        entries[textOf(key)] = std::move(*value);
    }
    return entries;
}

std::optional<ValueVector> readArray(pugi::xml_node array, int depth) {
    ValueVector items;
    for (pugi::xml_node item = firstElement(array); !item.empty(); item = nextElement(item)) {
        std::optional<Value> value = readValue(item, depth + 1);
        if (!value)
            return std::nullopt;
        items.push_back(std::move(*value));
    }
    return items;
}

std::optional<Value> readValue(pugi::xml_node element, int depth) {
    const std::string_view kind = element.name();
    // The top dictionary has depth 0, so a value 64 levels down is still read, and one at 65 fails
    // the whole list.
    if (depth > MAX_DEPTH)
        return std::nullopt;
    if (kind == "string")
        return textOf(element);
    if (kind == "integer")
        return readNumber<std::int64_t>(element);
    if (kind == "real")
        return readNumber<double>(element);
    if (kind == "true" || kind == "false")
        return kind == "true";
    if (kind == "date" || kind == "data")
        return Value::Verbatim{element.name(), textOf(element)};
    if (kind == "dict")
        return readDictionary(element, depth);
    if (kind == "array")
        return readArray(element, depth);
    return std::nullopt;
}

/// Appends a value's element to `parent`.
struct Writer {
    pugi::xml_node parent;

    void append(const char* element, const std::string& text) { parent.append_child(element).text() = text.c_str(); }

    // A null value has no element of its own, and reads back as an empty string.
    void operator()(std::monostate) { append("string", ""); }
    void operator()(bool flag) { parent.append_child(flag ? "true" : "false"); }
    void operator()(std::int64_t number) { append("integer", std::to_string(number)); }
    void operator()(double number) { append("real", Value(number).asString()); }
    void operator()(const std::string& text) { append("string", text); }
    void operator()(const Value::Verbatim& verbatim) { append(verbatim.element.c_str(), verbatim.text); }

    void operator()(const ValueVector& items) {
        Writer array{parent.append_child("array")};
        for (const Value& item : items)
            std::visit(array, item.getContent());
    }

    void operator()(const ValueMap& entries) {
        Writer dictionary{parent.append_child("dict")};
        for (const auto& [key, value] : entries) {
            dictionary.append("key", key);
            std::visit(dictionary, value.getContent());
        }
    }
};

}

std::optional<ValueMap> parsePropertyList(std::string_view xml) {
    pugi::xml_document document;
    // By default pugixml drops text that is only white space, and a string of one space would read
    // as empty. The added flag keeps such text where it is an element's only child, so indentation
    // between elements still adds no nodes.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return std::nullopt;
    const pugi::xml_node top = firstElement(document.child("plist"));
    return std::string_view(top.name()) == "dict" ? readDictionary(top, 0) : std::nullopt;
}

std::string toPropertyList(const ValueMap& entries) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    Writer{root}(entries);

    std::ostringstream text;
    text << PROLOGUE;
    // The prologue already holds the XML declaration; without `format_no_declaration` pugixml
    // would write a second one after it.
    document.save(text, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return text.str();
}

}
