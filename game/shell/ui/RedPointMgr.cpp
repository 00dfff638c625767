/*
 * Turns a flat table of ids and path names into linked RedPointNode objects, then serves calls by
 * id in two steps: id to name through table_, name to node through name_node_dic. InitRedPointTree
 * has to run before the id calls, which otherwise log a warning and do nothing or answer 0.
 * Counting and notifying are left to the nodes.
 */
#include "game/shell/ui/RedPointMgr.h"

#include "game/framework/log/LogUtil.h"

namespace game {
namespace {
constexpr LogModule kTag = LogModule::RedpointModule;
}

const std::vector<std::pair<int32_t, std::string>>& RedPointConst::Node_NodeName_RedPointTreeDic() {
    static const std::vector<std::pair<int32_t, std::string>> table = {
        {static_cast<int32_t>(RedPointNodeId::Root), ROOT}};
    return table;
}

void RedPointMgr::InitRedPointTree() { InitRedPointTree(RedPointConst::Node_NodeName_RedPointTreeDic()); }

void RedPointMgr::InitRedPointTree(const std::vector<std::pair<int32_t, std::string>>& table) {
    table_ = table;
    // Dropping the old nodes drops their counts and callbacks too, so listeners must register
    // again after a rebuild.
    name_node_dic.clear();
    name_node_dic.reserve(1);
    for (const auto& [id, name] : table_) {
        auto node = std::make_unique<RedPointNode>(name);
        // The last '_' marks the parent: "A_B" hangs under "A", while a name without '_' becomes a
        // root.
        const size_t split = name.rfind(RedPointConst::SPLIT_SIGN);
        if (split != std::string::npos) {
            const std::string parentName = name.substr(0, split);
            RedPointNode* parent = Find(parentName);
            if (parent == nullptr) {
                LogUtil::LogError("Redpoint tree node is wrong, the node " + parentName +
                                      " is non-exist, it should be the parent node of " + name + " node.",
                                  kTag);
                // The node is destroyed here but its id stays in table_, so NodeOf later warns
                // with its name. Rows further down that name it as their parent are left out in
                // the same way.
                continue;
            }
            parent->AddChild(node.get());
        }
        // The map owns the node while the parent holds a bare pointer to it. That pointer stays
        // valid because moving the unique_ptr does not move the node.
        name_node_dic[name] = std::move(node);
    }
}

RedPointNode* RedPointMgr::Find(const std::string& name) const {
    const auto it = name_node_dic.find(name);
    return it == name_node_dic.end() ? nullptr : it->second.get();
}

// The first row with the id decides. Null comes back, with a warning, both for an id outside the
// table and for a row whose node was left out, so callers must check the result.
RedPointNode* RedPointMgr::NodeOf(int32_t id) const {
    for (const auto& [key, name] : table_) {
        if (key != id) continue;
        if (RedPointNode* node = Find(name)) return node;
        LogUtil::LogWarningFormat("The node {0} not exist in redpoint system tree.", kTag, name);
        return nullptr;
    }
    LogUtil::LogWarningFormat("The node {0} not exist in redpoint system tree.", kTag,
                              id == static_cast<int32_t>(RedPointNodeId::Max) ? std::string("Max") : std::to_string(id));
    return nullptr;
}

int32_t RedPointMgr::GetRedPointNodeNum(int32_t id) const {
    const RedPointNode* node = NodeOf(id);
    return node != nullptr ? node->Num() : 0;
}

void RedPointMgr::SetRedPointNodeNum(int32_t id, int32_t n) {
    if (RedPointNode* node = NodeOf(id)) node->SetRedPointNum(n);
}

void RedPointMgr::ChangeRedPointNodeNum(int32_t id, int32_t delta) {
    if (RedPointNode* node = NodeOf(id)) node->ChangeRedPointNum(delta);
}

void RedPointMgr::ClearRedPointNodeNum(int32_t id) {
    if (RedPointNode* node = NodeOf(id)) node->ClearRedPointNum();
}

void RedPointMgr::RegistNodeCallback(int32_t id, RedPointNode::NumCallback callback) {
    if (RedPointNode* node = NodeOf(id)) node->RegistAction(std::move(callback));
}

void RedPointMgr::RegistNodeCallback(int32_t id, RedPointNode::StateCallback callback) {
    if (RedPointNode* node = NodeOf(id)) node->RegistAction(std::move(callback));
}

void RedPointMgr::UnregistNodeNumCallback(int32_t id) {
    if (RedPointNode* node = NodeOf(id)) node->RemoveNumAction();
}

void RedPointMgr::UnregistNodeStateCallback(int32_t id) {
    if (RedPointNode* node = NodeOf(id)) node->RemoveStateAction();
}

void RedPointMgr::ClearNodeCallback(int32_t id) {
    if (RedPointNode* node = NodeOf(id)) node->ClearAction();
}

} // namespace game
