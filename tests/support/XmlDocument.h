#pragma once

// A parsed XML document for tests that check what the program writes as XML
// (the chart's SVG, LibreOffice's flat ODF): well-formed, and read by XPath,
// not by searching the bytes.
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane::support {

class XmlDocument {
public:
    // Throws std::runtime_error unless `text` is well-formed XML. `namespaces`
    // gives the prefixes the XPath expressions use.
    explicit XmlDocument(std::string_view text, std::vector<std::pair<std::string, std::string>> namespaces = {})
        : doc_(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE),
               xmlFreeDoc),
          namespaces_(std::move(namespaces)) {
        if (!doc_) throw std::runtime_error("not well-formed XML");
    }

    xmlNodePtr root() const { return xmlDocGetRootElement(doc_.get()); }

    // The nodes the expression selects, in document order; below `context`
    // when one is given.
    std::vector<xmlNodePtr> select(const std::string& xpath, xmlNodePtr context = nullptr) const {
        const std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> ctx(xmlXPathNewContext(doc_.get()),
                                                                                   xmlXPathFreeContext);
        for (const auto& [prefix, uri] : namespaces_) {
            xmlXPathRegisterNs(ctx.get(), xmlString(prefix), xmlString(uri));
        }
        if (context) ctx->node = context;
        const std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
            xmlXPathEvalExpression(xmlString(xpath), ctx.get()), xmlXPathFreeObject);
        if (!result) throw std::runtime_error("bad XPath: " + xpath);
        std::vector<xmlNodePtr> nodes;
        if (result->nodesetval) {
            for (int i = 0; i < result->nodesetval->nodeNr; ++i) nodes.push_back(result->nodesetval->nodeTab[i]);
        }
        return nodes;
    }

    // The text content of each selected node.
    std::vector<std::string> texts(const std::string& xpath, xmlNodePtr context = nullptr) const {
        std::vector<std::string> out;
        for (xmlNodePtr node : select(xpath, context)) out.push_back(text(node));
        return out;
    }

    static std::string text(xmlNodePtr node) {
        xmlChar* content = xmlNodeGetContent(node);
        std::string out = content ? reinterpret_cast<const char*>(content) : "";
        xmlFree(content);
        return out;
    }

    // The attribute's value, empty when the node has none; `uri` for a
    // namespaced attribute.
    static std::string attribute(xmlNodePtr node, const char* name, const char* uri = nullptr) {
        xmlChar* value =
            uri ? xmlGetNsProp(node, xmlString(name), xmlString(uri)) : xmlGetNoNsProp(node, xmlString(name));
        std::string out = value ? reinterpret_cast<const char*>(value) : "";
        xmlFree(value);
        return out;
    }

private:
    static const xmlChar* xmlString(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
    static const xmlChar* xmlString(const std::string& text) { return xmlString(text.c_str()); }

    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc_;
    std::vector<std::pair<std::string, std::string>> namespaces_;
};

}  // namespace korvane::support
