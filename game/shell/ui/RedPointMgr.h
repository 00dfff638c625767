// Builds the badge tree from the table of node names (parts joined by '_', so a name's parent is
// the name without its last part) and offers every node operation by node id.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/framework/core/Singleton.h"
#include "game/shell/ui/RedPointNode.h"

namespace game {

enum class RedPointNodeId : int32_t { Root = 0, Max = 1 };

struct RedPointConst {
    static constexpr const char* ROOT = "ROOT";
    static constexpr char SPLIT_SIGN = '_';
    // Ids and their path names, parents before their children.
    static const std::vector<std::pair<int32_t, std::string>>& Node_NodeName_RedPointTreeDic();
};

class RedPointMgr : public Singleton<RedPointMgr> {
public:
    void InitRedPointTree();
    // The same from another table of ids and names, in its order.
    void InitRedPointTree(const std::vector<std::pair<int32_t, std::string>>& table);

    int32_t GetRedPointNodeNum(int32_t id) const;
    void SetRedPointNodeNum(int32_t id, int32_t n);
    void ChangeRedPointNodeNum(int32_t id, int32_t delta);
    void ClearRedPointNodeNum(int32_t id);
    void RegistNodeCallback(int32_t id, RedPointNode::NumCallback callback);
    void RegistNodeCallback(int32_t id, RedPointNode::StateCallback callback);
    void UnregistNodeNumCallback(int32_t id);
    void UnregistNodeStateCallback(int32_t id);
    void ClearNodeCallback(int32_t id);
    RedPointNode* Find(const std::string& name) const;

private:
    friend class Singleton<RedPointMgr>;
    RedPointMgr() = default;
    RedPointNode* NodeOf(int32_t id) const;

    std::vector<std::pair<int32_t, std::string>> table_;
    std::unordered_map<std::string, std::unique_ptr<RedPointNode>> name_node_dic;
};

} // namespace game
