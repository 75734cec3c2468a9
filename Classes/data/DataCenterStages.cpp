// The stages of the campaign, the challenge and the activities, which fill up as the player opens them.
#include "Classes/data/DataCenter.h"

#include "Classes/data/Fields.h"
#include "Classes/data/RecordList.h"

using namespace engine;

namespace {

template <class T>
void putEach(Vector<T>& stages, int T::*key, const Json& list)
{
    records::putAll(stages, key, records::loadAll<T>(list));
}

template <class T>
void putEachBackwards(Vector<T>& stages, int T::*key, const Json& list)
{
    Vector<T> loaded = records::loadAll<T>(list);
    std::ranges::reverse(loaded);
    records::putAll(stages, key, loaded);
}

} // namespace

void DataCenter::updateSections(const Json& list)
{
    records::replace(sections, list);
}

void DataCenter::updateChapters(const Json& list)
{
    putEach(chapters, &Chapter::chapter_id, list);
}

void DataCenter::updateTasks(const Json& list)
{
    // Merged in place, so that what a newer answer set stays.
    const records::Index<Task, int> index(tasks, &Task::task_id);
    for (const Json& json : list.items())
        records::merge(tasks, index, json["task_id"].textInt(), json);
}

void DataCenter::updateTaskInfo(const Json& progress)
{
    if (Task* task = getTaskById(progress["task_id"].textInt()))
        task->loadProgress(progress);
}

void DataCenter::raiseTaskStar(int taskId, int star)
{
    // The server keeps a stage's best, so a match's stars count whenever its answer comes.
    Task* task = getTaskById(taskId);
    if (!task || star <= task->star)
        return;
    task->star = star;
    task->starSetBy = std::max(task->starSetBy, door::current());
}

Vector<Chapter> DataCenter::getChaptersBySectionId(int sectionId) const
{
    return records::filter(chapters, [&](const Chapter& chapter) { return chapter.sheet_id == sectionId; });
}

Vector<Task> DataCenter::getTasksByChapterId(int chapterId) const
{
    return records::filter(tasks, [&](const Task& task) { return task.chapter_id == chapterId; });
}

Task* DataCenter::getTaskById(int id) const
{
    return records::find(tasks, &Task::task_id, id);
}

void DataCenter::updateElites(const Json& list)
{
    putEachBackwards(elites, &Elite::elite_id, list);
}

void DataCenter::updateElites2(const Json& list)
{
    // Merged in place, so that what a newer answer (a list or the stage's own details) set stays.
    const records::Index<WrapInfo, int> index(elites2, &WrapInfo::elite_id);
    const Json::Items& elements = list.items();
    for (auto json = elements.rbegin(); json != elements.rend(); ++json)
        records::merge(elites2, index, (*json)["elite_id"].textInt(), *json);
}

WrapInfo* DataCenter::getElite2ById(int id) const
{
    return records::find(elites2, &WrapInfo::elite_id, id);
}

void DataCenter::updateActOuts(const Json& list)
{
    records::replace(actOuts, list);
}

void DataCenter::updateActInners(int activityId, const Json& data)
{
    if (data.isNull())
        return;
    if (ActOut* activity = getActOut(activityId))
        fields::always(data, "times", activity->times);
    Vector<ActInner> stages = records::loadAll<ActInner>(data["copy"]);
    for (ActInner* stage : stages)
        stage->wrap_id = activityId;
    records::putAll(actInners, &ActInner::act_id, stages);
}

ActOut* DataCenter::getActOut(int activityId) const
{
    return records::find(actOuts, &ActOut::wrap_id, activityId);
}

Vector<ActInner> DataCenter::getActInnerList(int activityId) const
{
    return records::filter(actInners, [&](const ActInner& stage) { return stage.wrap_id == activityId; });
}
